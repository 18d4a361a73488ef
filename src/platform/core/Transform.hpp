// Position, rotation and scale of a GameObject, and its place in the hierarchy.
// Every object has exactly one, created with it and never removed. World values are derived from the
// parents' on each read (hierarchies are shallow in this game), so setting a parent's position moves
// its children at once.
#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

enum class Space { World, Self };

class Transform : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) { localRotation_ = q.normalized(); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 e) { localRotation_ = Quat::euler(e); }

    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
    // Product of the scales up the hierarchy.
    Vec3 lossyScale() const;

    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    void setUp(Vec3 dir) { setRotation(Quat::fromToRotation(Vec3::up(), dir)); }
    void setRight(Vec3 dir) { setRotation(Quat::fromToRotation(Vec3::right(), dir)); }

    void translate(Vec3 d, Space space = Space::Self);
    void rotate(Vec3 eulerDeg, Space space = Space::Self);
    // Turns the forward axis towards `target`, keeping `worldUp` up.
    void lookAt(Vec3 target, Vec3 worldUp = Vec3::up());

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

    Transform* parent() const { return parent_; }
    // keepWorld: the world position, rotation and scale stay as they were.
    void setParent(Transform* parent, bool keepWorld = true);
    Transform& root();
    bool isChildOf(const Transform& other) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    // Walks names separated by "/" down the children; finds inactive objects too.
    Transform* find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Scene;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace zv
