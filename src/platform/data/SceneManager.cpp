/*
 * Switches the engine from one scene file to another. loadBuildList reads which names may be
 * requested; loadScene and loadSceneAsync only check and record a request, and processPending
 * later carries it out through loadSceneNow. That function validates the file, empties the
 * engine's scene, builds the new objects, connects their references and then activates them. The
 * state belongs to the current Engine, so one must exist before any call here.
 */
#include "platform/data/SceneManager.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/JsonReader.hpp"
#include "platform/data/Template.hpp"

namespace zv {
namespace {

SceneManagerState& st() {
    return Engine::current().scenes();
}
std::filesystem::path scenesFolder() {
    return Engine::current().options().assets / "Scenes";
}

// The build list lives beside the scenes and is no scene itself.
constexpr const char* kBuildListName = "build";

bool sceneFileExists(const std::string& name) {
    // Names must denote a file directly in the scenes folder, so slashes and ".." are refused
    // along with the build list's own name.
    if (name.empty() || name == kBuildListName || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos)
        return false;
    return fs::exists(scenesFolder() / (name + ".json"));
}

}  // namespace

bool SceneManager::loadBuildList() {
    auto& s = st();
    // Cleared first, so a failed read leaves an empty list and loadScene then refuses every name.
    s.build.clear();
    const auto folder = scenesFolder();
    const auto file = folder / (std::string(kBuildListName) + ".json");
    if (!fs::exists(file)) {
        Log::error(fs::exists(folder) ? file.string() + ": the build list is missing"
                                      : "The scenes folder " + folder.string() + " does not exist; check --assets");
        return false;
    }
    std::string error;
    const auto doc = readJsonFile(file, &error);
    if (!doc) {
        Log::error(error);
        return false;
    }
    LoadContext ctx;
    ctx.file = file.string();
    JsonReader reader(*doc, ctx);
    const Json* names = reader.list("scenes", true);
    if (!names) return false;
    // A bad entry is logged and skipped; the names around it are still added.
    for (const Json& n : *names)
        if (n.is_string())
            s.build.push_back(n.get<std::string>());
        else
            reader.error("scenes", "a scene name must be a string");
    return true;
}

const std::vector<std::string>& SceneManager::buildScenes() {
    return st().build;
}

bool SceneManager::isInBuild(const std::string& name) {
    return buildIndex(name) >= 0;
}

int SceneManager::buildIndex(const std::string& name) {
    const auto& b = st().build;
    auto it = std::find(b.begin(), b.end(), name);
    // A name listed twice gives its first position; an unknown one gives -1.
    return it == b.end() ? -1 : static_cast<int>(it - b.begin());
}

const std::string& SceneManager::activeSceneName() {
    return st().active;
}

Event<const std::string&>& SceneManager::sceneLoaded() {
    return st().sceneLoaded;
}

bool SceneManager::loadScene(const std::string& name) {
    if (!isInBuild(name) || !sceneFileExists(name)) {
        Log::error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    // Nothing is unloaded yet, so the calling object stays alive. A second request before
    // processPending runs replaces the first.
    st().pending = name;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
    if (!isInBuild(name) || !sceneFileExists(name)) {
        Log::error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    // One operation is tracked at a time: a later call takes its place, and processPending
    // advances only the newest.
    st().async = op;
    return op;
}

// Does not consult the build list, unlike the two request functions. All checks and the parsing
// come before anything is unloaded, so a false result leaves the current scene as it was.
bool SceneManager::loadSceneNow(const std::string& name) {
    Engine& e = Engine::current();
    auto file = scenesFolder() / (name + ".json");
    if (name == kBuildListName) {
        Log::error("Scene '" + name + "' refused: " + file.string() + " is the build list, not a scene");
        return false;
    }
    if (!sceneFileExists(name)) {
        Log::error("Scene '" + name + "' not found: no file " + file.string());
        return false;
    }
    if (!fs::isInsideAssets(scenesFolder(), file)) {
        Log::error("Scene '" + name + "' refused: " + file.string() + " leads out of the scenes folder");
        return false;
    }
    std::string err;
    const auto parsed = readJsonFile(file, &err);
    if (!parsed) {
        Log::error("Scene '" + name + "' not loaded: " + err);
        return false;
    }
    const Json& doc = *parsed;
    // The document is const, and operator[] on a const Json must not be given a missing key, so
    // contains() has to come first.
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        Log::error(file.string() + ": expected {\"objects\": [...]}");
        return false;
    }
    // Systems are told while the old objects still exist; clearForLoad comes after.
    e.forEachSystem([](EngineSystem& s) { s.sceneUnloading(); });
    Scene& scene = e.scene();
    scene.clearForLoad();
    scene.setName(name);
    st().active = name;
    e.clock().levelLoadTime = e.clock().time;

    LoadContext ctx;
    ctx.file = file.string();
    std::vector<GameObject*> built;
    // Finds an object by path: "Canvas/Panel/Ok" takes the root "Canvas" and looks for "Panel/Ok"
    // below it. If several roots share the name, the search moves on to the next when the child is
    // not found.
    ctx.resolve = [&built](std::string_view p) -> GameObject* {
        std::size_t slash = p.find('/');
        std::string_view rootName = p.substr(0, slash);
        for (GameObject* r : built) {
            if (r->name() != rootName) continue;
            if (slash == std::string_view::npos) return r;
            Transform* t = r->transform().find(p.substr(slash + 1));
            if (t) return &t->gameObject();
        }
        return nullptr;
    };
    scene.suspendCallbacks();
    for (const Json& node : doc["objects"])
        if (GameObject* g = data::buildNode(node, scene, nullptr, ctx)) built.push_back(g);
    // Must follow the whole loop: `built` is complete only now, so an object can refer to one
    // listed after it.
    data::resolveFixups(ctx);
    scene.resumeCallbacks();
    // Activation waits until references are resolved, so the first object activated can already
    // use a reference to the last.
    for (GameObject* g : built) scene.activateTree(*g);
    // Systems are notified before the listeners of the sceneLoaded event.
    e.forEachSystem([](EngineSystem& s) { s.sceneLoaded(); });
    st().sceneLoaded.invoke(name);
    return true;
}

void SceneManager::processPending() {
    auto& s = st();
    if (s.async) {
        auto op = s.async;
        // From 0, progress goes 0.3, 0.6, 0.9 over three calls and holds there until activation is
        // allowed.
        if (op->progress_ < 0.9f) op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
        // A pending loadScene request goes first; the asynchronous one then waits for a later
        // call.
        if (op->progress_ >= 0.9f && op->allowSceneActivation && s.pending.empty()) {
            // Released before loading, so that a loadSceneAsync call made during the load is not
            // wiped out. The local `op` keeps the scene name alive.
            s.async.reset();
            loadSceneNow(op->scene_);
            op->progress_ = 1.0f;
            op->done_ = true;
            return;
        }
    }
    if (!s.pending.empty()) {
        // Moved to a local because loadSceneNow takes a reference and a listener may call
        // loadScene, which writes s.pending. Clearing before the load keeps such a new request for
        // the next call.
        std::string name = std::move(s.pending);
        s.pending.clear();
        loadSceneNow(name);
    }
}

}  // namespace zv
