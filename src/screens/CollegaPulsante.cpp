/*
 * Wraps an action so that it runs only while its component lives, and attaches such actions to
 * buttons found by name.
 */
#include "screens/CollegaPulsante.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Button.hpp"

namespace zv {

std::function<void()> guardato(Component& proprietario, std::function<void()> azione) {
    // The lambda keeps this Ref instead of the reference, which would dangle if a click came after
    // the component was destroyed.
    Ref<Component> vivo(&proprietario);
    return [vivo, azione = std::move(azione)] {
        if (vivo) azione();
    };
}

bool collegaPulsante(const char* chi, std::string_view nome, Component& proprietario, std::function<void()> azione) {
    GameObject* go = GameObject::find(nome);
    Button* b = go ? go->getComponent<Button>() : nullptr;
    if (!b) {
        Log::error(std::string(chi) + ": no button \"" + std::string(nome) + "\" in the scene");
        return false;
    }
    b->onClick.addListener(guardato(proprietario, std::move(azione)));
    return true;
}

}  // namespace zv
