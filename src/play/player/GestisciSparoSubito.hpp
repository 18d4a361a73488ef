// The bullet-cancelling shield, a ship part. Each enemy bullet (layer 14) that reaches the shield's
// collider, by trigger contact or particle hit, is cancelled unless a draw of 1..`probabilita` gives
// 1: with the default 2, half of them. A cancelled bullet does no damage to the ship; after `soglia`
// cancelled bullets, the next one also wears the shield out (its element leaves the inventory and
// the part switches off). Every time the part is switched on it starts a fresh count.
//
// The shield has its own body and collider, on a layer that meets enemy bullets only, reaching a
// little further than the ship's: it hears a bullet before the ship does, and a bullet flies on
// through it (with its damage, or none) to strike the ship as usual, so the shield never makes the
// ship's target any wider. A bullet is a pooled shot whose `danno` the ship reads; a particle is one
// of many drawn by an emitter, so cancelling one stops that particle and leaves the emitter's
// damage alone.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class Collider2D;
class Inventario;

class GestisciSparoSubito : public Component {
public:
    static constexpr int kStratoSparoNemico = 14;

    std::string nomeElemento;  // the shield's inventory element (its ship part's name)
    std::int32_t probabilita = 2;
    std::int32_t soglia = 30;
    std::int32_t bloccati = 0;

    void onEnable() override;
    void start() override;
    void onTriggerEnter2D(Collider2D& altro) override;
    void onParticleCollision(GameObject& altro) override;

private:
    // True when this bullet is cancelled; counts it and wears the shield out at the threshold.
    bool annulla();
    void fermaParticelle(GameObject& emettitore);

    Ref<Inventario> inventario_;
};

}  // namespace zv
