// A collectible's life on screen (fruits, gems, coins, energy and power-up pick-ups on layer 19).
//
// At start, and at every Reset, `attesa` is drawn in [0, 1] s; it counts down on game time. At 0 the
// collectible appears: its sprite renderer is switched on and, with `conBagliore`, the glow effect
// "LuceEffetto1" is spawned on it (the glow, and with `copiaMovimento` also `oggettoMosso`, take
// the speeds of `lanciatore`'s forward mover, or 0 when that mover is off). The glow goes 1.5 s
// after the appearance; the collectible itself `durataVita` seconds after it (0 or less: never),
// through the destroy-or-return helper, unscored.
//
// While an object tagged "Energia" is enabled it keeps `CaricamentoLivello::energiaInScena` set.
// Reset is called by the destroy-or-return helper for every layer-19 object and by the pick-up.
#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;

class ComportamentoCollez : public Component {
public:
    static constexpr const char* modelloDidascalia = "Prefabbricati/UIWorld/TestoSottoOggetto";
    static constexpr const char* effettoBagliore = "LuceEffetto1";
    static constexpr float durataBagliore = 1.5f;

    float attesa = 0;  // seconds until the appearance; below 0 the time since it
    bool apparso = false;
    float durataVita = 3.5f;  // seconds after the appearance; 0 or less: no limit
    bool conBagliore = false;
    bool copiaMovimento = false;
    Ref<GameObject> lanciatore;
    Ref<GameObject> oggettoMosso;
    Ref<GameObject> didascalia;
    Ref<GameObject> bagliore;
    std::string chiaveTesto;  // localization key of the caption the generator shows

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Caption and glow removed (a missing one is skipped), not appeared, a new `attesa`.
    void Reset();
    // Shows `testo` in the caption under the collectible, spawning the caption from the pool the
    // first time. The second argument is accepted for the callers' sake and not used.
    void MostraTestoSotto(const std::string& testo, int ignorato = 0);

private:
    void appari();
    void copiaVelocita(GameObject* destinazione) const;
    void nuovaAttesa();
    bool energia() const;
};

}  // namespace zv
