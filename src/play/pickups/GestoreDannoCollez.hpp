// The pick-up of a collectible (layer 19) when the player's ship touches it: points with a popup,
// energy through the HUD bar "BarraEnergia", the combo report, the fruit or gem count of the level
// result, an achievement, and the return to the pool (`Die`).
//
// A fruit or gem (without `senzaAttrazione`, not falling) is not taken on its first touch: it is
// marked `inAttrazione` and, 0.2 s of game time later, tinted blue and set flying (its forward mover
// on) — or, with the ship hidden, it ends at once. While `raccoltaSuContatto` is set a continuing
// contact takes it too. The contact's other party is not looked at: the layer matrix decides which
// objects reach layer 19.
//
// A collectible is taken at most once per life: further contacts in the same physics step, a sweep
// or a late timer find it already taken. Its pending timers (the attraction step, a delayed
// pick-up) are cancelled when it goes back to its pool, so they never reach its next life.
// Reuse from the pool runs `Ripristina` (from its second enable on), which also gives it back the
// template's points: a point multiplier drawn for one life must not carry into the next, where it
// would multiply again.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "state/pool/PoolableComponent.hpp"

namespace zv {

class Animator;
class GameObject;
class Gestore;
class GestoreComboESpeciali;
class GestoreSalvataggi;
class GuardaPlayer;
class Material;
class MostraPuntoIngame;
class MoveForward;

class GestoreDannoCollez : public PoolableComponent {
public:
    static constexpr float ritardoAttrazione = 0.2f;
    static constexpr float ritardoRaccolta = 0.5f;
    static constexpr std::int32_t dimensionePopupGrande = 133;

    // Set on the template.
    std::int32_t punti = 0;
    std::int32_t energia = 0;  // 0: none
    std::string idObiettivo;   // achievement reported at pick-up when signed in; empty: none
    bool frutto = false;
    bool gemma = false;
    bool senzaAttrazione = false;
    bool inInventario = false;
    bool popupGrande = false;

    // State.
    bool cadente = false;  // spawned falling by the generator: taken at the first touch
    bool raccoltaSuContatto = true;
    bool inAttrazione = false;
    Vec3 scalaIniziale{0, 0, 0};  // taken at the first start when x is 0

    // Found at start.
    std::shared_ptr<Material> materialeIniziale;
    std::shared_ptr<Material> materialeBlu;
    Ref<MostraPuntoIngame> popup;
    Ref<GestoreComboESpeciali> combo;
    Ref<GameObject> barraEnergia;
    Ref<GuardaPlayer> mira;
    Ref<MoveForward> movimento;
    Ref<Animator> animatore;
    std::shared_ptr<GestoreSalvataggi> salvataggi;
    Ref<Gestore> gestore;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onTriggerEnter2D(Collider2D& altro) override;
    void onTriggerStay2D(Collider2D& altro) override;
    void OnSpawn() override;
    void OnDespawn() override;

    // Taken as if touched (the won level draws every collectible in).
    void Raccogli();
    // The power-up is collected on its own 0.5 s from now (its power-up step, then the pick-up).
    void AttivaRaccoltaRitardata();
    // The collectible's end: achievement, fruit or gem count, caption reset, back to the pool.
    // Whoever calls it (pick-up, screen exit, sweeps); once per life.
    void Die();
    // A reused collectible as new: not falling, no glow, and a drawn-in fruit back to its look.
    void Ripristina();

    // By timer only.
    void avviaAttrazione();
    void raccoltaRitardata();

    bool preso() const { return preso_; }

private:
    bool attraibile() const;
    void raccolta();
    void daiEnergia();
    void riportaObiettivo();
    void contaNelRisultato();
    void togliBagliore();
    GameObject* astronave() const;

    bool avviato_ = false;
    std::int32_t puntiModello_ = 0;
    bool preso_ = false;
};

}  // namespace zv
