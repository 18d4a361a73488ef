/*
 * Finds, loads and caches resources by a path relative to one root folder. The typed templates in
 * the header erase their type and end in loadErased or loadAllErased, which look in the cache,
 * pick the loader by type, let resolve() find the file and run the loader. Loaders, caches, the
 * address-to-path table and the template scene share one State object. Nothing here locks it, so
 * calls from several threads need outside synchronisation.
 */
#include "platform/data/Resources.hpp"

#include <map>
#include <unordered_map>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"

namespace zv {
namespace {

struct Loader {
    std::vector<std::string> extensions;
    Resources::LoadFn load;
    Resources::LoadAllFn loadAll;
};

struct State {
    std::filesystem::path root = std::filesystem::path(ZV_DEFAULT_ASSETS) / "Resources";
    std::unordered_map<std::type_index, Loader> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::map<std::pair<std::type_index, std::string>, std::vector<std::shared_ptr<void>>> cacheAll;
    // Keyed by address; the shared pointers held in the caches keep a listed address from being
    // reused by another object.
    std::unordered_map<const void*, std::string> paths;
    std::unique_ptr<Scene> store;
};

// Built on first use, so a loader can be registered even during static initialisation.
State& state() {
    static State s;
    return s;
}

bool registerTextLoader() {
    Resources::registerLoader<TextAsset>(
        {".txt", ".json", ".csv", ".bytes", ".xml"},
        [](const std::filesystem::path& f, const std::string& p) -> std::shared_ptr<TextAsset> {
            std::string error;
            auto text = fs::readText(f, &error);
            if (!text) {
                Log::error("Text resource \"" + p + "\" cannot be read: " + error);
                return nullptr;
            }
            auto t = std::make_shared<TextAsset>();
            t->name = std::filesystem::path(p).filename().string();
            t->text = std::move(*text);
            return t;
        });
    return true;
}

void ensureBuiltins() {
    // The static's initialiser runs once, so later calls do not register the text loader again.
    static bool done = registerTextLoader();
    (void)done;
}

}  // namespace

void Resources::setRoot(const FilePath& folder) {
    // Cache keys hold the relative path without the root, so entries from the old folder would
    // otherwise answer for the new one.
    if (state().root != folder) clearCache();
    state().root = folder;
}

const Resources::FilePath& Resources::root() {
    return state().root;
}

void Resources::registerErased(std::type_index type, std::vector<std::string> ext, LoadFn load, LoadAllFn loadAll) {
    state().loaders[type] = Loader{std::move(ext), std::move(load), std::move(loadAll)};
}

std::optional<Resources::FilePath> Resources::resolve(std::string_view path, const std::vector<std::string>& extensions,
                                                      bool logMissing) {
    std::filesystem::path rel{std::string(path)};
    if (path.empty() || rel.is_absolute()) {
        Log::error("Resource path refused: \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // Whole path parts are compared, so "a..b" is accepted while "a/../b" is refused.
    for (const auto& part : rel)
        if (part == "..") {
            Log::error("Resource path refused: \"" + std::string(path) + "\"");
            return std::nullopt;
        }
    // The order of extensions decides: with {".txt", ".json"} and both files present, the .txt
    // file is returned.
    for (const std::string& ext : extensions) {
        std::filesystem::path f = state().root / rel;
        // Appends rather than replaces, so "Maps/v1.2" becomes "Maps/v1.2.txt".
        f += ext;
        if (!fs::exists(f)) continue;
        // The part check above sees only the text of the path; this one looks at where the
        // existing file really lies, for instance behind a link.
        if (!fs::isInside(state().root, f)) {
            Log::error("Resource path refused: \"" + std::string(path) + "\" leaves the resources folder");
            return std::nullopt;
        }
        return f;
    }
    if (logMissing) Log::warning("Resource not found: \"" + std::string(path) + "\"");
    return std::nullopt;
}

std::shared_ptr<void> Resources::loadErased(std::type_index type, std::string_view path) {
    ensureBuiltins();
    State& s = state();
    auto key = std::make_pair(type, std::string(path));
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto lit = s.loaders.find(type);
    if (lit == s.loaders.end()) {
        Log::error("No loader for the type of resource \"" + std::string(path) + "\"");
        return nullptr;
    }
    auto file = resolve(path, lit->second.extensions);
    if (!file) return nullptr;
    std::shared_ptr<void> r;
    try {
        r = lit->second.load(*file, std::string(path));
    } catch (const std::exception& e) {
        Log::error("Resource \"" + std::string(path) + "\" failed to load: " + e.what());
    }
    // A failed load is not cached, so the next request for the path tries again.
    if (!r) return nullptr;
    s.cache[key] = r;
    s.paths[r.get()] = std::string(path);
    return r;
}

std::vector<std::shared_ptr<void>> Resources::loadAllErased(std::type_index type, std::string_view path) {
    ensureBuiltins();
    State& s = state();
    auto key = std::make_pair(type, std::string(path));
    if (auto it = s.cacheAll.find(key); it != s.cacheAll.end()) return it->second;
    auto lit = s.loaders.find(type);
    if (lit == s.loaders.end()) return {};
    // Without a loadAll function the type has one resource per file. The single load() result is
    // wrapped in a list and stays in the single cache, so both calls hand out the same object.
    if (!lit->second.loadAll) {
        auto one = loadErased(type, path);
        return one ? std::vector<std::shared_ptr<void>>{one} : std::vector<std::shared_ptr<void>>{};
    }
    auto file = resolve(path, lit->second.extensions);
    if (!file) return {};
    std::vector<std::shared_ptr<void>> all;
    try {
        all = lit->second.loadAll(*file, std::string(path));
    } catch (const std::exception& e) {
        Log::error("Resource \"" + std::string(path) + "\" failed to load: " + e.what());
    }
    // Every resource from one file maps to that file's path; null entries have no address to
    // record.
    for (auto& r : all)
        if (r) s.paths[r.get()] = std::string(path);
    s.cacheAll[key] = all;
    return all;
}

std::string Resources::pathOf(const void* resource) {
    auto it = state().paths.find(resource);
    return it == state().paths.end() ? std::string{} : it->second;
}

// Handles still held elsewhere keep their resources alive, but pathOf no longer knows them. The
// template scene is destroyed, so references to it and pointers to its objects become invalid.
void Resources::clearCache() {
    State& s = state();
    s.cache.clear();
    s.cacheAll.clear();
    s.paths.clear();
    s.store.reset();
}

Scene& Resources::templateStore() {
    State& s = state();
    // Created on first request, and again on the first request after clearCache.
    if (!s.store) s.store = std::make_unique<Scene>("templates", false);
    return *s.store;
}

}  // namespace zv
