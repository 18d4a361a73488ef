/*
 * Runs a ball game that lasts from the moment the component is enabled until the last ball is lost
 * or the countdown ends. onEnable resolves the scene objects, works out the launch points and
 * schedules one lanciaPallina per ball; pallinaPersa counts them down, and fineMinigioco closes
 * the game once. inCorso guards that single close, while chiusoDaCountdown remembers who asked for
 * it, so that SpegniPot does not end the countdown again.
 */
#include "play/minigames/GestioneStanghetta.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "play/level/CameraMovement.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/minigames/Mattoncini.hpp"
#include "play/pickups/CountdownPotenz.hpp"
#include "play/weapons/SparoGiocatore.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {

// Only references that are still null are looked up, so calling it at each enabling is cheap and
// retries what was missing. gestore comes before sparo because the gun is reached through its
// ship.
void GestioneStanghetta::trova() {
    GameObject* cam = GameObject::find("Main Camera");
    if (!muriFisici && cam)
        if (Transform* m = cam->transform().find("MuriFisici")) muriFisici = &m->gameObject();
    if (!muriFisici) Log::error("GestioneStanghetta: no \"MuriFisici\" under \"Main Camera\"");
    if (!camera && cam) camera = cam->getComponent<CameraMovement>();
    if (!gestore) gestore = Gestore::diScena();
    if (!sparo && gestore && gestore->astronave)
        sparo = gestore->astronave->getComponentInChildren<SparoGiocatore>(true);
    if (!muro) muro = Mattoncini::diScena();
}

void GestioneStanghetta::onEnable() {
    trova();
    palline = std::min(palline, massimoPalline);
    chiusoDaCountdown = false;
    inCorso = true;
    if (GameObject* m = muriFisici.get()) m->setActive(true);
    const Camera* cam = Camera::main();
    altoSchermo =
        cam ? cam->screenToWorldPoint({static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 0}).y
            : transform().position().y;
    suonaAnimazione("Stanghetta");
    const float centro = gestore ? gestore->centroSchermoMondo().x : 0;
    xLancio = {centro, centro - scartoLancio, centro + scartoLancio};
    // The first ball is due at once and the others one interval apart: three balls get delays of
    // 0, 1 and 2 intervals. The count is only capped above, not refilled, so a count of 0 launches
    // nothing.
    for (std::int32_t i = 0; i < palline; ++i) invoke("lanciaPallina", intervalloLanci * static_cast<float>(i));
    if (gestore) gestore->minigiocoAttivo = muro != nullptr;
}

void GestioneStanghetta::onDisable() {
    if (gestore) gestore->minigiocoAttivo = false;
}

void GestioneStanghetta::update() {
    auto* box = getComponent<BoxCollider2D>();
    const Camera* cam = Camera::main();
    if (!box || !cam) return;
    // The height is measured in the camera's own space, so the limit holds while the camera moves
    // through the level.
    const float altezza = cam->transform().inverseTransformPoint(transform().position()).y;
    const bool acceso = altezza <= altezzaMassimaCollider;
    if (box->enabled() != acceso) box->setEnabled(acceso);
}

void GestioneStanghetta::lanciaPallina() {
    // The two indices wrap separately. With 2 names and 3 positions, the fourth launch takes the
    // second name at the first position. The test for empty lists must stay ahead of the element
    // reads below.
    if (indicePallina >= static_cast<std::int32_t>(nomiPalline.size())) indicePallina = 0;
    if (indicePosizione >= static_cast<std::int32_t>(xLancio.size())) indicePosizione = 0;
    if (nomiPalline.empty() || xLancio.empty()) return;
    puntoLancio = {xLancio[static_cast<std::size_t>(indicePosizione)], altoSchermo - sottoAltoSchermo,
                   transform().position().z};
    GeneratoreElementi::istanziaElemento(nomiPalline[static_cast<std::size_t>(indicePallina)], puntoLancio, 1, "",
                                         cartellaPalline, false);
    ++indicePallina;
    ++indicePosizione;
}

void GestioneStanghetta::pallinaPersa() {
    // The count includes balls still waiting to be launched, so losing the first of three leaves 2
    // and the game goes on. Only reaching exactly 0 ends it; later calls go negative and return.
    palline -= 1;
    if (palline != 0) return;
    if (GameObject* m = muriFisici.get()) m->setActive(false);
    fineMinigioco(false);
}

void GestioneStanghetta::fineMinigioco(bool daCountdown) {
    // The last ball and the countdown may both report the end: only the first one counts.
    if (!inCorso) return;
    inCorso = false;
    // Launches still pending when the countdown ends the game early would otherwise drop balls
    // into a closed one.
    cancelInvoke("lanciaPallina");
    indicePosizione = 0;
    indicePallina = 0;
    if (SparoGiocatore* s = sparo.get()) s->setEnabled(true);
    chiusoDaCountdown = daCountdown;
    suonaAnimazione("Stanghetta_Rev");
    if (Mattoncini* m = muro.get()) m->chiudiMattoncini();
    CameraMovement* cam = camera.get();
    // The remaining steps undo a halted camera: the leftover bricks fade, damage is allowed again
    // and the scroll restarts. If the camera is not halted, none of them is touched.
    if (!cam || !cam->InArresto()) return;
    UtilitaOggetti::SfumaODistruggiPerTag("Nemici", "Mattoncino", true);
    if (gestore) gestore->dannoSospeso = false;
    cam->Riparti(0.2f, false);
}

void GestioneStanghetta::SpegniPot() {
    if (chiusoDaCountdown) return;
    auto* c = countdown ? countdown->getComponent<CountdownPotenz>() : nullptr;
    if (c && c->attivo) {
        c->terminaPotenziamento(true);
        return;
    }
    // No countdown runs (a power-up too short for one, or its icon already gone): the part still
    // has to leave the inventory.
    if (!gestore) gestore = Gestore::diScena();
    if (gestore) gestore->rimuoviDaInventario(nomeParte);
}

void GestioneStanghetta::impostaCountdown(GameObject* oggetto) {
    countdown = oggetto;
}

// Returns null when the thumb or the part under the ship is missing, so the result needs a test
// before use.
GameObject* GestioneStanghetta::paletta() {
    GameObject* pollice = GameObject::find("Pollice");
    Transform* t = pollice ? pollice->transform().find(std::string("PlayerShip/Componenti/") + nomeParte) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

void GestioneStanghetta::suonaAnimazione(const char* stato) {
    if (auto* a = getComponent<ApplicaAnimazione>()) a->Riproduci(stato, true, false);
}

}  // namespace zv
