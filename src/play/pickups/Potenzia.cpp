/*
 * Applies a power-up to the ship through `Applica`, which trigger contacts call and other code may
 * call directly. `start` finds the level manager first, because the firing interval and the ship
 * part are both reached through it. `Applica` then updates the inventory, the missile stock, the
 * part and the shield in that order, and `applicato_` blocks a second run until the object is
 * enabled again.
 */
#include "play/pickups/Potenzia.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "play/level/Gestore.hpp"
#include "play/minigames/GestioneStanghetta.hpp"
#include "play/pickups/ComportamentoCollez.hpp"
#include "play/pickups/GestoreDannoCollez.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/GestioneBarraEnergia.hpp"
#include "play/player/GestioneBarraScudo.hpp"
#include "play/weapons/MissiliARicerca.hpp"
#include "play/weapons/SparoGiocatore.hpp"

namespace zv {

void Potenzia::start() {
    gestore = Gestore::diScena();
    inventario = Inventario::diScena();
    canvas = GameObject::find("CanvasScreen");
    impostaIntervalloSparo();
    trovaComponente();
    // Only a positive `durataInfinita` replaces the duration in endless mode; 0 keeps the
    // template's `durata`.
    if (gestore && gestore->modalitaInfinita && durataInfinita > 0) durata = durataInfinita;
}

void Potenzia::onEnable() {
    applicato_ = false;
}

void Potenzia::onTriggerEnter2D(Collider2D&) {
    Applica();
}

void Potenzia::impostaIntervalloSparo() {
    // 0 or less means this power-up leaves the gun's interval alone.
    if (intervalloSparo <= 0 || !gestore || !gestore->astronave) return;
    if (auto* arma = gestore->astronave->getComponentInChildren<SparoGiocatore>(true))
        arma->intervallo = intervalloSparo;
}

// The last part of that name among the ship's parts.
void Potenzia::trovaComponente() {
    if (!gestore) return;
    for (const Ref<GameObject>& parte : gestore->componentiNave)
        if (parte && parte->name() == nomeComponente) componente = parte;
    if (!componente) Log::error("Potenzia: the ship has no part \"" + nomeComponente + "\"");
}

void Potenzia::Applica() {
    if (applicato_ || !gestore) return;
    // Second chance for a part that was not found at start.
    if (!componente) trovaComponente();
    GameObject* parte = componente.get();
    // With the part already on and `ignoraSeAttivo` set, nothing is given, not even missiles.
    // Leaving before `applicato_` is set lets a later contact in the same life try again.
    if (!parte || (ignoraSeAttivo && parte->activeSelf())) return;
    applicato_ = true;
    if (ripristinaNave) gestore->ripristinaNave();
    const auto* collez = gameObject().getComponent<GestoreDannoCollez>();
    if (collez && collez->inInventario && inventario) {
        if (gameObject().name().find("Potenziamento_5") != std::string::npos) dotaPaletta();
        // Must come before `aggiungiElemento`, whose limit check counts this entry.
        inventario->registraElemento(gameObject().name());
        inventario->aggiungiElemento(&gameObject(), nomeComponente, durata);
    }
    aggiungiMissili(*parte);
    parte->setActive(true);
    if (auto* cc = gameObject().getComponent<ComportamentoCollez>()) cc->lanciatore = &gameObject();
    if (conScudo) riempiScudo();
}

// Missiles are added while the stock is below `maxMissili`, and the last pick-up may pass it.
void Potenzia::aggiungiMissili(GameObject& parte) {
    auto* m = parte.getComponent<MissiliARicerca>();
    // With a maximum of 10 and 3 per pick-up, a stock of 9 goes to 12, while a stock of 10 stays
    // at 10.
    if (m && m->enabled() && m->missiliDisponibili < maxMissili) m->missiliDisponibili += missiliPerRaccolta;
}

void Potenzia::dotaPaletta() {
    if (!partePaletta) partePaletta = GestioneStanghetta::paletta();
    auto* s = partePaletta ? partePaletta->getComponent<GestioneStanghetta>() : nullptr;
    if (s)
        s->palline = numeroPalline;
    else
        Log::error("Potenzia: the ship has no bricks paddle to take the balls");
}

// Without the bar nothing is changed. Without its `GestioneBarraScudo` the bar is still shown, the
// energy bar reset and the ship's capacity set, but no fill is drawn.
void Potenzia::riempiScudo() {
    Transform* barra = canvas ? canvas->transform().find("BarraScudo") : nullptr;
    if (!barra) {
        Log::error("Potenzia: no \"BarraScudo\" under \"CanvasScreen\"");
        return;
    }
    barra->gameObject().setActive(true);
    if (Transform* energia = canvas->transform().find("BarraEnergia"))
        if (auto* e = energia->gameObject().getComponent<GestioneBarraEnergia>()) e->Reset();
    if (gestore->astronave)
        if (auto* dati = gestore->astronave->getComponent<DatiModelloAstronave>()) dati->capacitaScudo = scudo;
    auto* s = barra->gameObject().getComponent<GestioneBarraScudo>();
    if (!s) return;
    s->modificaScudo(false, scudo);  // marks the bar as filled for its own start-up
    if (Image* fill = s->riempimento.get()) {
        fill->setFillAmount(1);
        fill->color = s->coloreAlto;
    }
}

}  // namespace zv
