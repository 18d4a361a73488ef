/*
 * Drops random extra elements into a level on a repeating timer. update gathers scaled frame time
 * and, once the interval has filled, hands over to ciclo, which shuffles the names, draws for each
 * one, asks trattenuto whether it must wait and passes the rest to lancia. The spawners share one
 * camera reference, written by start, and both trattenuto and lancia read it to learn whether the
 * scroll stands still.
 */
#include "play/level/ImmettiElementiACaso.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

#include "fx/RisorseFx.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "play/level/CameraMovement.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/Gestore.hpp"
#include "play/pickups/Inventario.hpp"

namespace zv {

namespace {

bool contiene(const std::string& testo, std::string_view parte) {
    return testo.find(parte) != std::string::npos;
}

}  // namespace

// A function-local static, so the reference outlives the scene; a spawner's start overwrites it,
// and the process reset registered in registerLevelTypes clears it.
Ref<CameraMovement>& ImmettiElementiACaso::camera() {
    static Ref<CameraMovement> condivisa;
    return condivisa;
}

void ImmettiElementiACaso::mescola(std::vector<std::string>& lista) {
    riseminaDaOrologio();
    const int n = static_cast<int>(lista.size());
    for (int i = 0; i < n; ++i) {
        // Drawing from i rather than 0 leaves the places already filled untouched: with 4 names, i
        // = 1 draws from 1 to 3.
        const int j = Random::range(i, n);
        std::swap(lista[static_cast<std::size_t>(i)], lista[static_cast<std::size_t>(j)]);
    }
}

void ImmettiElementiACaso::start() {
    gestore = Gestore::diScena();
    GameObject* cam = GameObject::find("Main Camera");
    camera() = cam ? cam->getComponent<CameraMovement>() : nullptr;
    if (!camera())
        Log::error("ImmettiElementiACaso: \"Main Camera\" has no CameraMovement; the camera counts as moving");
}

void ImmettiElementiACaso::update() {
    if (elementi.empty()) return;
    // A cycle every 0 seconds would have no remainder to keep: no cycle at all.
    if (intervallo <= 0) {
        if (!intervalloSegnalato_) {
            char testo[32];
            std::snprintf(testo, sizeof testo, "%g", static_cast<double>(intervallo));
            Log::error("ImmettiElementiACaso on \"" + gameObject().name() + "\": interval " + testo +
                       " is not above 0; nothing is dropped");
        }
        intervalloSegnalato_ = true;
        return;
    }
    tempo += Time::deltaTime();
    if (tempo < intervallo) return;
    // Keeps the overshoot so that cycles do not drift: at an interval of 10, a time of 10.25
    // leaves 0.25. A long frame that reaches 25 still runs one cycle and leaves 5.
    tempo = std::fmod(tempo, intervallo);
    ciclo();
}

void ImmettiElementiACaso::ciclo() {
    mescola(elementi);
    for (const std::string& nome : elementi) {
        riseminaDaOrologio();
        ultimoTiro = Random::range(0, 100);
        if (percentuale < static_cast<float>(ultimoTiro) || trattenuto(nome)) continue;
        // Only names that passed the draw and were not held back reach this test, so a limit of 0
        // ends the cycle with nothing spawned.
        if (contatore >= massimoPerGiro) break;
        lancia(nome);
        ++contatore;
    }
    contatore = 0;
}

bool ImmettiElementiACaso::trattenuto(const std::string& nome) const {
    const CameraMovement* cam = camera().get();
    if (nonConCameraFerma && cam && cam->InArresto()) return true;
    if (!unoAllaVolta) return false;
    const bool potenziamento = contiene(nome, "Potenziamento");
    if (nemici) return !potenziamento && GeneratoreElementi::esisteAttivo(nome, "Nemici");
    if (potenziamento) {
        const Inventario* inv = Inventario::diScena();
        return (inv && inv->possiedeElemento(nome)) || GeneratoreElementi::esisteAttivo(nome, "Collezionabile");
    }
    return contiene(nome, "Pianetone") && GeneratoreElementi::esisteAttivo(nome, "Collezionabile");
}

void ImmettiElementiACaso::lancia(const std::string& nome) const {
    const CameraMovement* cam = camera().get();
    if (nemici)
        GeneratoreElementi::lanciaDallAlto(nome, true, false);
    else if (grandi)
        GeneratoreElementi::lanciaDallAlto(nome, false, true);
    else if (cam && cam->InArresto())
        GeneratoreElementi::lanciaNelloSchermo(nome);
    else
        GeneratoreElementi::lanciaDallAlto(nome, false, false);
}

}  // namespace zv
