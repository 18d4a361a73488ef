// Plays the states of the Animator beside it by name: from code (Riproduci), each time the object is
// enabled (avviaAllAbilitazione), or once when the main camera climbs to `quota` (attivaAQuota).
// Other components reach it with getComponent on its object (the camera shake "CamVibra" on
// "Main Camera", the level caption "ScrittaLivello").
//
// The level manager lives elsewhere in the game; all this component asks of it is whether the endless
// mode runs. `gestore` is the "Gestore" component of "GameController", looked up by its registered type
// name at each creation (null outside level scenes). `modalitaInfinita` is the query the level
// manager's module installs when it registers its types; while it is unset, or without a level manager,
// the level counts as not endless.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class Animator;

class ApplicaAnimazione : public Component {
public:
    using QueryInfinito = bool (*)(const Component& gestore);

    // Set on the scene.
    bool attivaAQuota = false;
    float quota = 0;  // camera's world y at which the default state plays; 0 switches the trigger off
    std::string statoPredefinito;
    bool nonInInfinito = false;         // no height trigger in the endless mode
    bool avviaAllAbilitazione = false;  // play on every enabling, stop on every disabling
    float intervalloControllo = 0.25f;  // seconds of scaled time between height checks

    // Running state.
    Ref<Animator> animatore;   // the Animator on this object
    Ref<GameObject> camera;    // "Main Camera"
    bool giaAvviata = false;   // the height trigger has fired (once per component life)
    float tempoControllo = 0;  // scaled seconds gathered toward the next height check

    static Ref<Component> gestore;
    static QueryInfinito modalitaInfinita;
    // True only when a level manager is present and reports the endless mode.
    static bool livelloInfinito();

    // Plays `nome` (empty: statoPredefinito) on layer 0, reversed when `inverso`. Unless `forza`, a
    // state that is already current goes on where it is (and resumes if stopped) instead of
    // restarting. A state the controller lacks is passed on to the Animator, which logs it.
    void Riproduci(std::string_view nome, bool forza, bool inverso);
    // Freezes the animator; the object stays visible.
    void DisattivaAnimator();
    void NascondiOggetto();
    void MostraOggetto();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Animator* trovaAnimatore();
    // Set when an enabling play had to wait for the Animator's own enabling (it restarts its layers).
    bool riproduzioneInAttesa_ = false;
};

}  // namespace zv
