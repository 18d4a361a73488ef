// Base of everything a scene owns (objects and components) and the weak handle to it.
#pragma once
#include <memory>

namespace zv {

class Object;

namespace detail {
// Shared between an object and every Ref to it; the object clears `target` when it dies.
struct Anchor {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object() : anchor_(std::make_shared<detail::Anchor>(detail::Anchor{this})) {}
    virtual ~Object() { anchor_->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }
    // True once destruction was asked for (it happens at the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

protected:
    friend class Scene;
    bool destroyRequested_ = false;

private:
    std::shared_ptr<detail::Anchor> anchor_;
};

// Weak handle to an object or component: null once the target has been destroyed.
// Hold one wherever a pointer must outlive the current call; resolve it at each use.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                         // NOLINT: nullable like a pointer
    Ref(T* p) : anchor_(p ? static_cast<const Object*>(p)->anchor() : nullptr) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT

    T* get() const {
        if (!anchor_ || !anchor_->target) return nullptr;
        return static_cast<T*>(anchor_->target);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { anchor_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace zv
