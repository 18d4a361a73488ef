// Moves an object (`oggettoDaMuovere`, or its own) round a named path of the scene (a TweenPath),
// shifted so that it starts where the object stands: `velocita` of the path per second of game
// time, the damped per-frame move easing the object toward the point at `progresso`, and from the
// start again each time the end is reached.
//
// `Reset` (at creation, at start, and by the spawner and the damage handler after they move the
// object) reloads the path from the object's current place. An unknown path name falls back to
// "Circolino" (logged); with neither, the object stays put. Switching the component off stops the
// mover's own tweens only; switching it on again does not resume it, `Reset` does.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class SeguiPath : public Component {
public:
    static constexpr const char* kPercorsoRiserva = "Circolino";

    Ref<GameObject> oggettoDaMuovere;  // none: this object
    std::string nomePercorso;
    float velocita = 0.5f;  // fraction of the path per second
    bool attivo = false;
    std::vector<Vec3> punti;  // the path's nodes, moved to start at the mover
    float progresso = 0;      // 0..1 along the path

    void Reset();

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    GameObject& mosso();
    // The named path's nodes, else the fallback's, else none; `segnala` logs the misses.
    std::vector<Vec3> caricaPercorso(bool segnala) const;
    void avvia(std::vector<Vec3> nodi);
};

}  // namespace zv
