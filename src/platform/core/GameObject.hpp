// A named object in a scene: tag, layer, active flag, a Transform and components.
// The scene owns it; hold it across calls only as Ref<GameObject>.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer, 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs onEnable/onDisable (and awake on first activation) of this object and its children at once.
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    // Adds a component; when the object is active in a live scene it is awoken and enabled at once.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // By registered type name; null (and a logged error) for an unknown type.
    Component* addComponent(std::string_view typeName);
    Component* attach(std::unique_ptr<Component> c);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    Component* getComponent(std::string_view typeName) const;
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyRequested())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object, then its children depth first in order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* ch : transform_->children())
            if (auto* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // Searches this object, then its parents.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the registered method `method` on every component that has it (like a message).
    // Returns false when none had it.
    bool sendMessage(std::string_view method);
    // The same on this object and all its children.
    void broadcastMessage(std::string_view method);

    // Lookups in the active scene. They see active objects only, in hierarchy order.
    static GameObject* find(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    GameObject(Scene& scene, std::string name);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (Transform* ch : transform_->children()) ch->gameObject().collectInChildren<T>(out, includeInactive);
    }
    void refreshActive(bool parentActive);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;  // survives scene loads
    bool dying_ = false;       // being destroyed: counts as inactive
    bool dead_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return gameObject_->getComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::getComponents() const {
    return gameObject_->getComponents<T>();
}

}  // namespace zv
