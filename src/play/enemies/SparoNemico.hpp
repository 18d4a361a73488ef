// An enemy's gun: while the player ship ("Player" tag, alive on layer 8, sprite shown) stands inside
// its firing cone, it spawns a pooled bullet every `intervallo` seconds of game time at its muzzle
// (`offsetSparo` in its own axes) with its own rotation; the bullet's damage is the enemy's
// `GestoreDannoNemici.danno` (found on the gun's object or the enemy above it).
//
// The countdown to the next bullet runs also while the player is out of the cone, so the gun fires
// at once when the player comes in. With `periodoAlternanza` > 0 firing and silent phases of that
// length alternate from start. Switching the gun off (its object going back to the pool, or the gun
// on a turret child of a pooled enemy) ends the alternation's timer; switching it on again starts
// the alternation over with a firing phase.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class Gestore;

class Transform;

class SparoNemico : public Component {
public:
    static constexpr int kStratoGiocatore = 8;

    Ref<GameObject> modelloSparo;  // bullet template
    Vec3 offsetSparo{};
    float intervallo = 0.25f;  // seconds between bullets
    float cono = 120;          // cone width, degrees
    bool sempreInCono = false;
    float periodoAlternanza = 0;  // seconds per phase; 0 = always firing
    bool silenzio = false;
    float tempoSparo = 0;  // seconds to the next bullet
    Ref<GameObject> giocatore;
    Ref<GameObject> ultimoSparo;

    void alternaFuoco();
    // Whether `punto` lies within `ampiezza` degrees (centred on the facing) of a shooter at
    // `tiratore`; always true with `sempreInCono`.
    bool inCono(const Transform& tiratore, Vec3 punto, float ampiezza) const;

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    Ref<Gestore> gestore_;

    bool bersaglioVisibile(const GameObject& g) const;
    void spara();
    float dannoNemico() const;

    bool avviato_ = false;
};

}  // namespace zv
