/*
 * Runs handlers bound in data by looking their method name up on the target's components, and
 * reads such bindings from JSON.
 */
#include "platform/ui/UiEvent.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace zv {

void callPersistent(const PersistentCall& call) {
    GameObject* target = call.target.get();
    if (!target) {
        Log::error("UI handler \"" + call.method + "\" has no target object");
        return;
    }
    auto& registry = TypeRegistry::instance();
    // The first component that accepts the name ends the search, so others with the same method
    // are not called.
    for (Component* c : target->getComponents<Component>())
        if (registry.callMethod(*c, call.method)) return;
    Log::error("UI handler \"" + call.method + "\" not found on object " + target->name());
}

void FieldTraits<PersistentCall>::read(PersistentCall& v, const Json& j, LoadContext& ctx) {
    // A malformed entry is reported and leaves v as it was.
    if (!j.is_object() || !j.contains("method") || !j["method"].is_string()) {
        ctx.error("expected {\"target\": path, \"method\": name}");
        return;
    }
    v.method = j["method"].get<std::string>();
    FieldTraits<Ref<GameObject>>::read(v.target, j.contains("target") ? j["target"] : Json(""), ctx);
}

}  // namespace zv
