/*
 * Loads a list of nodes, shifts its own copy to the object's position and walks a progress value
 * along it. Both awake and Reset end in avvia, which replaces the nodes, rewinds and decides
 * whether update has anything to do.
 */
#include "play/enemies/SeguiPath.hpp"

#include <utility>

#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/tween/Tween.hpp"

namespace zv {

// A template instance wakes when it is made, often before the scene's paths are in the lookup
// (pool pre-warm at level start): nothing is reported then, start and the spawner load it again.
void SeguiPath::awake() {
    avvia(caricaPercorso(false));
}

void SeguiPath::start() {
    // Replaces what awake loaded, measuring the shift from where the object stands now.
    Reset();
}

GameObject& SeguiPath::mosso() {
    GameObject* o = oggettoDaMuovere.get();
    // A target that has been destroyed counts as none, so the component's own object is moved from
    // then on.
    return o ? *o : gameObject();
}

std::vector<Vec3> SeguiPath::caricaPercorso(bool segnala) const {
    if (auto nodi = Tween::pathNodes(nomePercorso)) return *nodi;
    if (!segnala) return Tween::pathNodes(kPercorsoRiserva).value_or(std::vector<Vec3>{});
    Log::warning("SeguiPath on \"" + gameObject().name() + "\": path \"" + nomePercorso + "\" not found, using \"" +
                 kPercorsoRiserva + "\"");
    if (auto nodi = Tween::pathNodes(kPercorsoRiserva)) return *nodi;
    Log::error("SeguiPath on \"" + gameObject().name() + "\": no path \"" + std::string(kPercorsoRiserva) +
               "\" either; the object stays where it is");
    return {};
}

void SeguiPath::Reset() {
    avvia(caricaPercorso(true));
}

void SeguiPath::avvia(std::vector<Vec3> nodi) {
    punti = std::move(nodi);
    progresso = 0;
    attivo = !punti.empty();
    if (!attivo) return;
    const Vec3 qui = mosso().transform().position();
    // With a first node at (2, 1) and the object at (5, 3) every node moves by (3, 2); z keeps the
    // path's own values.
    const Vec3 scarto{qui.x - punti.front().x, qui.y - punti.front().y, 0};
    for (Vec3& p : punti) p += scarto;
}

void SeguiPath::update() {
    if (!attivo) return;
    progresso += velocita * Time::deltaTime();
    GameObject& o = mosso();
    Tween::moveUpdate(o, Tween::pointOnPath(punti, progresso), Time::deltaTime());
    // Reset only after the move, so the point for the path's end is still used. Any excess is
    // dropped: at velocita 0.5 a lap takes about 2 s.
    if (progresso >= 1) progresso = 0;
}

void SeguiPath::onDisable() {
    attivo = false;
    Tween::stop(mosso());
}

}  // namespace zv
