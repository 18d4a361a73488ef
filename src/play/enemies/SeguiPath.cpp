#include "play/enemies/SeguiPath.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/tween/Tween.hpp"

namespace zv {

void SeguiPath::awake() {
    Reset();
}

void SeguiPath::start() {
    Reset();
}

GameObject& SeguiPath::mosso() {
    GameObject* o = oggettoDaMuovere.get();
    return o ? *o : gameObject();
}

std::vector<Vec3> SeguiPath::caricaPercorso() const {
    if (auto nodi = Tween::pathNodes(nomePercorso)) return *nodi;
    Log::warning("SeguiPath on \"" + gameObject().name() + "\": path \"" + nomePercorso + "\" not found, using \"" +
                 kPercorsoRiserva + "\"");
    if (auto nodi = Tween::pathNodes(kPercorsoRiserva)) return *nodi;
    Log::error("SeguiPath on \"" + gameObject().name() + "\": no path \"" + std::string(kPercorsoRiserva) +
               "\" either; the object stays where it is");
    return {};
}

void SeguiPath::Reset() {
    punti = caricaPercorso();
    progresso = 0;
    attivo = !punti.empty();
    if (!attivo) return;
    const Vec3 qui = mosso().transform().position();
    const Vec3 scarto{qui.x - punti.front().x, qui.y - punti.front().y, 0};
    for (Vec3& p : punti) p += scarto;
}

void SeguiPath::update() {
    if (!attivo) return;
    progresso += velocita * Time::deltaTime();
    GameObject& o = mosso();
    Tween::moveUpdate(o, Tween::pointOnPath(punti, progresso), Time::deltaTime());
    if (progresso >= 1) progresso = 0;
}

void SeguiPath::onDisable() {
    attivo = false;
    Tween::stop(mosso());
}

}  // namespace zv
