/*
 * Keeps an object's active state in step with its transform ancestors and carries component
 * additions, lookups and messages. Adding a component by type name ends in attach, which takes
 * ownership and then tells the scene. setActive stores the object's own flag, and refreshActive
 * derives the effective state from it and notifies the scene of changes. Name lookups and messages
 * skip components whose destruction was requested. The static finders forward to the current
 * engine's scene and come back empty without an engine.
 */
#include "platform/core/GameObject.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace zv {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// A value outside the range is logged and the previous layer stays in place.
void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::error("Layer " + std::to_string(layer) + " for \"" + name_ + "\" is outside 0..31");
        return;
    }
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_->parent();
    // A root has no parent to hold it inactive, so it is refreshed as if its parent were active.
    refreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

// An unchanged result ends the walk here, because the children's inherited state did not change
// either. The new state is stored before the scene is notified, so code run from there already
// reads it.
void GameObject::refreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive && !dying_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now)
        scene_->objectActivated(*this);
    else
        scene_->objectDeactivated(*this);
    // Iterates over a copy because notifications further down may change the child list. The
    // parent check skips a child that was moved elsewhere meanwhile, and the current flag is
    // passed on in case it changed again.
    std::vector<Transform*> kids = transform_->children();
    for (Transform* k : kids)
        if (k->parent() == transform_) k->gameObject().refreshActive(activeInHierarchy_);
}

Component* GameObject::attach(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    Component* raw = c.get();
    // The owner must be set before the scene hears of the component, since Component's own lookups
    // go through gameObject_.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    scene_->componentAdded(*raw);
    return raw;
}

Component* GameObject::addComponent(std::string_view typeName) {
    const TypeInfo* info = TypeRegistry::instance().find(typeName);
    if (!info || !info->create) {
        Log::error("Unknown component type \"" + std::string(typeName) + "\" added to \"" + name_ + "\"");
        return nullptr;
    }
    return attach(info->create());
}

Component* GameObject::getComponent(std::string_view typeName) const {
    const TypeInfo* want = TypeRegistry::instance().find(typeName);
    if (!want) return nullptr;
    for (auto& c : components_) {
        if (c->destroyRequested()) continue;
        // Walking the base chain lets a base type's name match a component of a derived type.
        for (const TypeInfo* t = c->typeInfo(); t; t = t->base)
            if (t == want) return c.get();
    }
    return nullptr;
}

bool GameObject::sendMessage(std::string_view method) {
    bool any = false;
    // Raw pointers are copied first because a called method may add components and reallocate
    // components_.
    std::vector<Component*> list;
    for (auto& c : components_) list.push_back(c.get());
    for (Component* c : list) {
        if (c->destroyRequested()) continue;
        const TypeInfo* t = c->typeInfo();
        if (!t || !t->method(method)) continue;
        // Set before the call, so a method that throws still counts as found; the error is logged
        // and the remaining components still get the message.
        any = true;
        try {
            TypeRegistry::instance().callMethod(*c, method);
        } catch (const std::exception& e) {
            Log::error("Exception in " + t->name + "." + std::string(method) + ": " + e.what());
        }
    }
    return any;
}

void GameObject::broadcastMessage(std::string_view method) {
    sendMessage(method);
    std::vector<Transform*> kids = transform_->children();
    for (Transform* k : kids) k->gameObject().broadcastMessage(method);
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    Engine* e = Engine::instance();
    return e ? e->scene().find(nameOrPath) : nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    Engine* e = Engine::instance();
    return e ? e->scene().findWithTag(tag) : nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    Engine* e = Engine::instance();
    return e ? e->scene().findAllWithTag(tag) : std::vector<GameObject*>{};
}

}  // namespace zv
