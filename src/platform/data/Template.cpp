/*
 * Turns JSON nodes into GameObject trees and copies existing trees, each in two passes because a
 * reference may name an object that does not exist yet. buildNode creates or clones an object,
 * applies its header and components and recurses into its children; reference work queued in the
 * LoadContext meanwhile waits for resolveFixups. Resources::load drives this for a template file
 * and caches the root, and buildNode calls back into it for nested templates. cloneTree fills a
 * RemapTable as it copies and redirects references at the end. instantiateInto runs it with
 * callbacks suspended, then places and activates the clone.
 */
#include "platform/data/Template.hpp"

#include <map>
#include <set>

#include "platform/core/Engine.hpp"
#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/data/JsonReader.hpp"

namespace zv {
namespace data {
namespace {

// Keys with a meaning on a node. buildNode logs any other as unknown, so a new node key has to be
// listed here as well as read.
const char* const kNodeKeys[] = {"name",     "tag",   "layer",      "active",   "position",
                                 "rotation", "scale", "components", "children", "template"};

bool isNodeKey(const std::string& k) {
    for (const char* n : kNodeKeys)
        if (k == n) return true;
    return false;
}

// Each value starts from the transform's current one, so a missing key leaves what a template
// clone brought along. ctx.field names the key being read for error messages and gets its former
// value back at the end.
void readTransform(Transform& t, const Json& node, LoadContext& ctx) {
    std::string keep = ctx.field;
    if (node.contains("position")) {
        Vec3 p = t.localPosition();
        ctx.field = "position";
        FieldTraits<Vec3>::read(p, node["position"], ctx);
        t.setLocalPosition(p);
    }
    if (node.contains("rotation")) {
        Quat q = t.localRotation();
        ctx.field = "rotation";
        FieldTraits<Quat>::read(q, node["rotation"], ctx);
        t.setLocalRotation(q);
    }
    if (node.contains("scale")) {
        Vec3 s = t.localScale();
        ctx.field = "scale";
        FieldTraits<Vec3>::read(s, node["scale"], ctx);
        t.setLocalScale(s);
    }
    ctx.field = keep;
}

// Serves new objects and template clones alike: a setter runs only when the reader reports a
// value, so a node without "tag" keeps the clone's tag.
void readHeader(GameObject& go, const Json& node, LoadContext& ctx) {
    ctx.field.clear();
    JsonReader reader(node, ctx);
    std::string text;
    if (reader.read("name", text)) go.setName(text);
    if (reader.read("tag", text)) go.setTag(text);
    int layer = 0;
    if (reader.read("layer", layer, 0, 31)) go.setLayer(layer);
    bool active = true;
    if (reader.read("active", active)) go.setActive(active);
    readTransform(go.transform(), node, ctx);
}

// A bad entry is logged and skipped, and the list goes on. With patch set, an entry edits the
// component getComponent finds for its type and attaches one only if there is none; otherwise each
// entry except Transform attaches a new component.
void readComponents(GameObject& go, const Json& list, LoadContext& ctx, bool patch) {
    if (!list.is_array()) {
        ctx.field = "components";
        ctx.error("\"components\" must be a list");
        return;
    }
    for (const Json& cj : list) {
        ctx.field.clear();
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            ctx.error("a component needs a \"type\"");
            continue;
        }
        std::string type = cj["type"].get<std::string>();
        const TypeInfo* info = TypeRegistry::instance().find(type);
        if (!info) {
            ctx.error("unknown component type \"" + type + "\"");
            continue;
        }
        Component* c = nullptr;
        // A GameObject already has its transform, so a Transform entry edits that one, patch or
        // not.
        if (type == "Transform")
            c = &go.transform();
        else if (patch)
            c = go.getComponent(type);
        if (!c) {
            // A type registered without a create function can still be patched where it exists,
            // but not added.
            if (!info->create) {
                ctx.error("component type \"" + type + "\" cannot be created");
                continue;
            }
            c = go.attach(info->create());
        }
        // Without the key the flag stays as it is, which in a patch is the template's setting.
        if (cj.contains("enabled")) {
            if (cj["enabled"].is_boolean())
                c->setEnabled(cj["enabled"].get<bool>());
            else
                ctx.error("\"enabled\" must be a boolean");
        }
        readFields(*c, cj, ctx);
    }
}

// Path shown in error messages: "Arm" under "Robot" gives "Robot/Arm", and a root gives its bare
// name.
std::string childPath(const LoadContext& ctx, const std::string& name) {
    return ctx.objectPath.empty() ? name : ctx.objectPath + "/" + name;
}

}  // namespace

// Every key other than "type" and "enabled" must match a registered field. Exceptions are caught
// per field, so one value of the wrong kind is logged under "Type.field" and the fields after it
// still load.
void readFields(Component& c, const Json& fields, LoadContext& ctx) {
    const TypeInfo* info = c.typeInfo();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.key() == "type" || it.key() == "enabled") continue;
        const FieldInfo* f = info ? info->field(it.key()) : nullptr;
        ctx.field = (info ? info->name + "." : std::string()) + it.key();
        if (!f) {
            ctx.error("unknown field");
            continue;
        }
        try {
            f->read(c, it.value(), ctx);
        } catch (const std::exception& e) {
            ctx.error(e.what());
        }
    }
    ctx.field.clear();
}

// Returns null, dropping the whole subtree, when the node is not an object or its template cannot
// be loaded; lesser errors are logged and the object is kept. ctx.objectPath grows by this node's
// name for the subtree and is restored before returning, so siblings report their own paths.
GameObject* buildNode(const Json& node, Scene& scene, GameObject* parent, LoadContext& ctx) {
    if (!node.is_object()) {
        ctx.error("an object must be a JSON object");
        return nullptr;
    }
    std::string keepPath = ctx.objectPath;
    std::string name =
        node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "GameObject";
    GameObject* go = nullptr;
    if (node.contains("template")) {
        if (!node["template"].is_string()) {
            ctx.error("\"template\" must be a resource path");
            return nullptr;
        }
        std::string path = node["template"].get<std::string>();
        // A template file is loaded with a LoadContext of its own, so its inner references are
        // settled before it is cloned here.
        GameObject* tpl = Resources::load<GameObject>(path);
        if (!tpl) {
            ctx.objectPath = childPath(ctx, name);
            ctx.error("template not found: " + path);
            ctx.objectPath = keepPath;
            return nullptr;
        }
        // The empty table makes this the outermost cloneTree call, so references inside the clone
        // are redirected before the node's overrides are read.
        RemapTable table;
        go = cloneTree(*tpl, scene, parent, table);
        // Affects only the path in messages; cloneTree has already given the object the template's
        // name.
        if (!node.contains("name")) name = tpl->name();
    } else {
        go = scene.createObject(name, parent);
    }
    ctx.objectPath = childPath(ctx, name);
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!isNodeKey(it.key())) {
            ctx.field = it.key();
            ctx.error("unknown key");
        }
    readHeader(*go, node, ctx);
    if (node.contains("components")) readComponents(*go, node["components"], ctx, node.contains("template"));
    // Children are added to those the template brought. A child that fails yields null, which is
    // ignored, so the others still load.
    if (node.contains("children")) {
        if (!node["children"].is_array())
            ctx.error("\"children\" must be a list");
        else
            for (const Json& ch : node["children"]) buildNode(ch, scene, go, ctx);
    }
    ctx.objectPath = keepPath;
    return go;
}

// The list is moved out before it runs, so a fixup that queues another does not change the list
// being walked; the new one waits in ctx.fixups for a later call.
void resolveFixups(LoadContext& ctx) {
    auto fixups = std::move(ctx.fixups);
    ctx.fixups.clear();
    for (auto& f : fixups) f();
}

}  // namespace data

// ---- templates -----------------------------------------------------------------------------------

namespace {
// Loaded templates by path. An entry can outlive its object, so load checks the Ref before using
// it.
std::map<std::string, Ref<GameObject>>& templateCache() {
    static std::map<std::string, Ref<GameObject>> c;
    return c;
}
}  // namespace

namespace {
std::map<std::string, Resources::TemplateSource>& templateSources() {
    static std::map<std::string, Resources::TemplateSource> s;
    return s;
}

// Prefixes are tried in map order and the first match wins: with "A/" and "A/B/" registered,
// "A/B/x" goes to "A/" with rest "B/x". A path equal to the prefix does not match. rest is a view
// into path and lives no longer than it does.
const Resources::TemplateSource* templateSourceFor(std::string_view path, std::string_view& rest) {
    for (const auto& [prefix, source] : templateSources())
        if (path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix) {
            rest = path.substr(prefix.size());
            return &source;
        }
    return nullptr;
}
}  // namespace

// Adding a prefix a second time replaces its loader.
void Resources::addTemplateSource(std::string prefix, TemplateSource load) {
    templateSources()[std::move(prefix)] = std::move(load);
}

// Asks the registered sources first, then the cache, then the files. What a source returns is
// passed on without being cached here. The result is the stored template itself, not a copy.
template <>
GameObject* Resources::load<GameObject>(std::string_view path) {
    std::string_view rest;
    if (const TemplateSource* source = templateSourceFor(path, rest)) return (*source)(rest);
    auto& cache = templateCache();
    std::string key(path);
    // If the cached object is gone, its entry is dropped and the file is read again.
    if (auto it = cache.find(key); it != cache.end()) {
        if (GameObject* g = it->second.get()) return g;
        cache.erase(it);
    }
    auto file = resolve(path, {".json"});
    if (!file) return nullptr;
    std::string err;
    const auto parsed = readJsonFile(*file, &err);
    if (!parsed || !parsed->is_object()) {
        Log::error(parsed ? file->string() + ": not a JSON object tree" : err);
        return nullptr;
    }
    const Json& doc = *parsed;
    Scene& store = templateStore();
    LoadContext ctx;
    ctx.file = file->string();
    GameObject* root = nullptr;
    // Holds root by reference because root is still null while buildNode runs; lookups work only
    // once the fixups run. An empty path or "." means the root itself.
    ctx.resolve = [&root](std::string_view p) -> GameObject* {
        if (!root) return nullptr;
        if (p.empty() || p == ".") return root;
        Transform* t = root->transform().find(p);
        return t ? &t->gameObject() : nullptr;
    };
    // A template that includes itself (directly or through others) fails instead of recursing.
    static std::set<std::string> loading;
    // The set is shared by nested loads. If A includes B and B includes A, the inner load finds A
    // still listed and returns null, and B is built without that node. The cache cannot catch
    // this, since A enters it only when finished.
    if (!loading.insert(key).second) {
        Log::error(file->string() + ": template \"" + key + "\" includes itself");
        return nullptr;
    }
    root = data::buildNode(doc, store, nullptr, ctx);
    data::resolveFixups(ctx);
    loading.erase(key);
    if (!root) return nullptr;
    // Stored only on success, so a failed path is tried again on the next load.
    cache[key] = root;
    return root;
}

// ---- cloning -------------------------------------------------------------------------------------

GameObject* cloneTree(const GameObject& original, Scene& scene, GameObject* parent, RemapTable& table) {
    // Recursive calls find the entries added below and leave the remapping to the first call. A
    // caller must therefore pass an empty table, or no reference is redirected.
    const bool outermost = table.map.empty();
    GameObject* go = scene.createObject(original.name(), parent);
    go->setTag(original.tag());
    go->setLayer(original.layer());
    go->setActive(original.activeSelf());
    Transform& st = original.transform();
    Transform& dt = go->transform();
    dt.setLocalPosition(st.localPosition());
    dt.setLocalRotation(st.localRotation());
    dt.setLocalScale(st.localScale());
    // Object and transform are both recorded, as a reference may point to either.
    table.map[&original] = go;
    table.map[&st] = &dt;
    for (const auto& c : original.components()) {
        // The new object already has a transform, filled in above, and components about to be
        // destroyed are not carried over.
        if (c.get() == &st || c->destroyRequested()) continue;
        const TypeInfo* info = c->typeInfo();
        if (!info || !info->create) {
            Log::error("Component of an unregistered type on \"" + original.name() + "\" was not cloned");
            continue;
        }
        auto copy = info->create();
        copy->setEnabled(c->enabled());
        Component* raw = go->attach(std::move(copy));
        // Copied references may still point into the original tree until the remap below.
        TypeRegistry::instance().copyFields(*c, *raw);
        table.map[c.get()] = raw;
    }
    for (Transform* ch : st.children())
        if (!ch->gameObject().destroyRequested()) cloneTree(ch->gameObject(), scene, go, table);
    // Waits for the whole tree, because a field on the first child may refer to the last. The
    // table also holds GameObjects, which the cast filters out.
    if (outermost) {
        for (auto& [src, dst] : table.map) {
            auto* c = dynamic_cast<Component*>(dst);
            if (!c) continue;
            if (const TypeInfo* info = c->typeInfo())
                for (const FieldInfo* f : info->allFields()) f->remap(*c, table);
        }
    }
    return go;
}

namespace {
// Clones at the scene root, then names, places and activates the result. Callbacks stay suspended
// until the placing is done, so a component wakes with its final parent and position.
GameObject* instantiateInto(const GameObject* original, Transform* parent, const Vec3* pos, const Quat* rot,
                            bool worldPositionStays) {
    if (!original) {
        Log::error("instantiate: the object to clone is null");
        return nullptr;
    }
    Engine* e = Engine::instance();
    if (!e) return nullptr;
    Scene& scene = e->scene();
    scene.suspendCallbacks();
    RemapTable table;
    GameObject* go = nullptr;
    try {
        go = cloneTree(*original, scene, nullptr, table);
    } catch (...) {
        // Without this, a failed clone would leave the scene's callbacks suspended.
        scene.resumeCallbacks();
        throw;
    }
    go->setName(original->name() + "(Clone)");
    Transform& t = go->transform();
    // The parent comes first: position and rotation are set in world terms, and attaching the
    // parent afterwards would shift them.
    if (pos || rot) {
        if (parent) t.setParent(parent, false);
        if (pos) t.setPosition(*pos);
        if (rot) t.setRotation(*rot);
    } else if (parent) {
        t.setParent(parent, worldPositionStays);
    }
    scene.resumeCallbacks();
    scene.activateTree(*go);
    return go;
}
}  // namespace

GameObject* instantiate(const GameObject* original) {
    return instantiateInto(original, nullptr, nullptr, nullptr, false);
}

GameObject* instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return instantiateInto(original, parent, nullptr, nullptr, worldPositionStays);
}

GameObject* instantiate(const GameObject* original, Vec3 position, Quat rotation, Transform* parent) {
    return instantiateInto(original, parent, &position, &rotation, false);
}

}  // namespace zv
