// The one way the screens wire a UI control's event (or any callback that may outlive the screen,
// such as a dialog's answer or a sign-in result) to a method of their own component: the listener
// holds a Ref to the component and does nothing once the component is gone.
#pragma once
#include <functional>
#include <string_view>
#include <utility>

#include "platform/core/Object.hpp"
#include "platform/ui/UiEvent.hpp"

namespace zv {

class Component;

// A callable that runs `metodo` on `proprietario` while it lives and is a no-op after.
template <class C, class... Args>
std::function<void(Args...)> guardato(C& proprietario, void (C::*metodo)(Args...)) {
    Ref<C> vivo(&proprietario);
    return [vivo, metodo](Args... valori) {
        if (C* c = vivo.get()) (c->*metodo)(valori...);
    };
}

// The same for any action of the component (a lambda that captures what the method needs).
std::function<void()> guardato(Component& proprietario, std::function<void()> azione);

// Adds the guarded method to the code listeners of `evento`.
template <class C, class... Args>
void collega(UiEvent<Args...>& evento, C& proprietario, void (C::*metodo)(Args...)) {
    evento.addListener(guardato(proprietario, metodo));
}

// Adds `azione` to the click listeners of the Button on the active object named `nome` (a name or
// a "/" path). The listener does nothing once `proprietario` is gone. False, with an error that
// starts with `chi`, when there is no such object or it has no Button.
bool collegaPulsante(const char* chi, std::string_view nome, Component& proprietario, std::function<void()> azione);

}  // namespace zv
