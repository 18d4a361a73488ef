// The events of UI controls (a button's click, a toggle's or a slider's value change).
//
// Two kinds of listener, run in this order on each invoke:
//  - handlers bound in data by method name, {"target": "<object path>", "method": "<name>"}: the
//    first component of the target object whose registered type has a method of that name is
//    called. Methods take no arguments: a handler reads the control's new value from the control.
//  - listeners added in code, which receive the value, in the order they were added.
// Listeners run synchronously inside invoke; one added or removed while it runs counts from the
// next invoke. removeAllListeners() drops the code listeners only; the bound handlers stay.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "platform/core/Event.hpp"
#include "platform/core/FieldTraits.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;

struct PersistentCall {
    Ref<GameObject> target;
    std::string method;
};

// Calls a bound handler; a missing target or method is logged and skipped.
void callPersistent(const PersistentCall& call);

template <class... Args>
class UiEvent {
public:
    std::vector<PersistentCall> persistent;

    int addListener(std::function<void(Args...)> fn) { return listeners_.add(std::move(fn)); }
    void removeListener(int id) { listeners_.remove(id); }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) const {
        auto calls = persistent;
        for (const PersistentCall& c : calls) callPersistent(c);
        listeners_.invoke(args...);
    }

private:
    Event<Args...> listeners_;
};

template <>
struct FieldTraits<PersistentCall> {
    static void read(PersistentCall& v, const Json& j, LoadContext& ctx);
    static Json write(const PersistentCall& v) {
        return Json{{"target", FieldTraits<Ref<GameObject>>::write(v.target)}, {"method", v.method}};
    }
    static void remap(PersistentCall& v, const RemapTable& t) { FieldTraits<Ref<GameObject>>::remap(v.target, t); }
};

// An event is written in data as its list of bound handlers.
template <class... Args>
struct FieldTraits<UiEvent<Args...>> {
    static void read(UiEvent<Args...>& v, const Json& j, LoadContext& ctx) {
        FieldTraits<std::vector<PersistentCall>>::read(v.persistent, j, ctx);
    }
    static Json write(const UiEvent<Args...>& v) {
        return FieldTraits<std::vector<PersistentCall>>::write(v.persistent);
    }
    static void remap(UiEvent<Args...>& v, const RemapTable& t) {
        FieldTraits<std::vector<PersistentCall>>::remap(v.persistent, t);
    }
};

}  // namespace zv
