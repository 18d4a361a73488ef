/*
 * Keeps local position, rotation and scale per object and works out world values by walking up the
 * parent_ chain on each read. World setters go the other way, converting through the parent into
 * local values. A child's parent_ and the parent's children_ list must always agree, while an
 * object without a parent is listed in its Scene's roots instead. setParent and setSiblingIndex
 * keep these in step.
 */
#include "platform/core/Transform.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"

namespace zv {

Vec3 Transform::position() const {
    Vec3 p = localPosition_;
    // Each level applies scale, then rotation, then offset. A local (1,0,0) under an unrotated
    // parent at (5,0,0) with scale 2 ends at (7,0,0).
    for (const Transform* t = parent_; t; t = t->parent_)
        p = t->localPosition_ + t->localRotation_ * Vec3::scale(t->localScale_, p);
    return p;
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q.normalized();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vec3::scale(t->localScale_, s);
    return s;
}

namespace {
// An axis with zero scale yields 0 instead of infinity or NaN, so a flattened parent cannot spoil
// its children's local values.
Vec3 safeDivide(Vec3 a, Vec3 s) {
    auto d = [](float v, float by) { return by != 0 ? v / by : 0.0f; };
    return {d(a.x, s.x), d(a.y, s.y), d(a.z, s.z)};
}
}  // namespace

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
}

void Transform::setRotation(Quat q) {
    localRotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return position() + rotation() * Vec3::scale(lossyScale(), local);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return safeDivide(rotation().inverse() * (world - position()), lossyScale());
}

void Transform::translate(Vec3 d, Space space) {
    // Only the rotation is applied, so scale does not stretch the distance moved.
    if (space == Space::Self) d = rotation() * d;
    setPosition(position() + d);
}

void Transform::rotate(Vec3 euler, Space space) {
    Quat r = Quat::euler(euler);
    // Multiplying r on the right turns about the object's own axes; on the left, about the
    // world's.
    if (space == Space::Self)
        localRotation_ = (localRotation_ * r).normalized();
    else
        setRotation(r * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    Vec3 f = target - position();
    // A target at almost the same position gives no direction, so the rotation is left alone.
    if (f.sqrLength() < kEpsilon * kEpsilon) return;
    setRotation(Quat::lookRotation(f, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (parent_) {
        auto it = std::find(list.begin(), list.end(), this);
        return static_cast<int>(it - list.begin());
    }
    const auto& roots = gameObject().scene().rootObjects();
    auto it = std::find(roots.begin(), roots.end(), &gameObject());
    // A root that is not in the scene's list reports 0.
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) {
        Scene& s = gameObject().scene();
        s.rootRemoved(gameObject());
        s.rootAdded(gameObject(), index);
        return;
    }
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the erase, so size() is the last valid slot. This is how the huge index from
    // setAsLastSibling ends up at the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(*this)) return;  // would make a cycle
    // World values are read before parent_ changes, since afterwards they would be derived from
    // the new parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    GameObject& go = gameObject();
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
    } else {
        go.scene().rootRemoved(go);
    }
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        go.scene().rootAdded(go);
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
        // The scale is divided by the new parent's world scale: world 6 under a parent of 2 is
        // stored as 3.
        localScale_ = parent_ ? safeDivide(ws, parent_->lossyScale()) : ws;
    }
    // A new parent may change whether the object is active in the hierarchy; a root counts as
    // having an active parent.
    go.refreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" equals "a/b", and an empty path returns this
        // transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // The first match in sibling order is final: if "b" is missing under it, a later sibling
        // of the same name is not tried. Objects already due for destruction are passed over.
        for (Transform* c : cur->children_)
            if (c->gameObject().name() == part && !c->gameObject().destroyRequested()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

}  // namespace zv
