/*
 * Wires the start button, then lets `update` act as a small timer that starts one animator per
 * interval. `start` fills `animatori` in slide-in order and `indice` walks through it; pressing
 * the button sets `fermo`, which ends the walk.
 */
#include "screens/Menu.hpp"

#include <array>
#include <string_view>

#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/Button.hpp"
#include "screens/CollegaPulsante.hpp"
#include "state/scenes/AvviaDissolvenza.hpp"

namespace zv {

void Menu::start() {
    pulsanteGioca = GameObject::find("Gioca");
    if (Button* b = pulsanteGioca ? pulsanteGioca->getComponent<Button>() : nullptr) {
        collega(b->onClick, *this, &Menu::gioca);
    } else {
        Log::error("Menu: no \"Gioca\" button");
    }
    static constexpr std::array<std::string_view, 5> kPulsanti = {"Gioca", "Settaggi", "Potenzia", "Punteggi",
                                                                  "Crediti"};
    Transform* pannello = transform().find("Panel_Home");
    animatori.assign(kPulsanti.size(), nullptr);
    // A missing button or animator leaves a null entry: it is skipped later but still uses up its
    // 0.2 s turn.
    for (std::size_t i = 0; i < kPulsanti.size(); ++i) {
        Transform* t = pannello ? pannello->find(kPulsanti[i]) : nullptr;
        animatori[i] = t ? t->gameObject().getComponent<Animator>() : nullptr;
    }
}

void Menu::update() {
    if (fermo) return;
    attesa += Time::deltaTime();
    if (attesa < kIntervallo) return;
    // The overshoot is dropped: with frames of 0.15 s an animator starts every 0.3 s.
    attesa = 0;
    if (indice < static_cast<int>(animatori.size())) {
        if (Animator* a = animatori[static_cast<std::size_t>(indice)].get()) a->play("SxToDx", 0, 0);
        ++indice;
    }
}

void Menu::gioca() {
    fermo = true;
    AvviaDissolvenza::Dissolvi("01-Liv", Color{0, 0, 0, 1}, 5, 0.5f);
}

}  // namespace zv
