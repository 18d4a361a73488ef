/*
 * Runs one timed power-up: avviaCountdown arms the state and creates the text, update advances the
 * clock and moves the text with the icon, and terminaPotenziamento undoes the effects. `attivo`
 * gates update, so nothing advances before the start or after the end. Time running out and the
 * paddle's own request both finish in terminaPotenziamento, told apart by its argument.
 */
#include "play/pickups/CountdownPotenz.hpp"

#include <cmath>

#include "fx/Gestione.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Template.hpp"
#include "platform/ui/Text.hpp"
#include "play/level/Gestore.hpp"
#include "play/minigames/GestioneStanghetta.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/player/GestioneBarraScudo.hpp"
#include "play/player/Trasformatore.hpp"

namespace zv {

void CountdownPotenz::start() {
    gestore = Gestore::diScena();
    if (GameObject* canvas = GameObject::find("CanvasScreen"))
        if (Transform* b = canvas->transform().find("BarraScudo")) barraScudo = &b->gameObject();
}

void CountdownPotenz::avviaCountdown(std::string_view nome, float secondi) {
    // A too short duration returns before anything is touched, so a countdown already running on
    // this icon goes on.
    if (secondi < durataMinima) return;
    // The paddle is given this icon, and is kept in `partePaletta` so that the end of the
    // countdown can close its minigame.
    if (auto* g = getComponent<Gestione>(); g && g->nomeElemento == "Potenziamento_5") {
        partePaletta = GestioneStanghetta::paletta();
        if (auto* s = partePaletta ? partePaletta->getComponent<GestioneStanghetta>() : nullptr)
            s->impostaCountdown(&gameObject());
    }
    // A restart on the same icon drops the old text first; overwriting the reference would leave
    // that text on the canvas.
    chiudiTesto();
    GameObject* canvas = GameObject::find("CanvasScreen");
    if (modelloTesto && canvas) {
        testoCountdown = instantiate(modelloTesto.get(), &canvas->transform(), false);
        testoCountdown->setName(std::string(nome) + "_CountDown");
        // Hidden until update, which knows the icon's position, places it.
        if (auto* t = testoCountdown->getComponent<Text>()) t->setEnabled(false);
    } else {
        Log::error("CountdownPotenz: no countdown text template or no \"CanvasScreen\"");
    }
    // The clock is armed even when no text could be made, so the power-up still ends on time.
    trascorso = 0;
    ultimoSecondo = 0;
    durata = secondi;
    attivo = true;
    nomeElemento = std::string(nome);
    scriviTesto("<color=white>" + text::floatToString(secondi) + "</color>");
}

void CountdownPotenz::update() {
    if (!attivo) return;
    trascorso += Time::deltaTime();
    if (trascorso >= durata) {
        terminaPotenziamento(false);
        return;
    }
    posizioneIcona = transform().position();
    if (GameObject* testo = testoCountdown.get()) {
        if (auto* t = testo->getComponent<Text>()) t->setEnabled(true);
        const Vec3 p = testo->transform().position();
        // Height and depth follow the icon, while x stays as the text already has it.
        testo->transform().setPosition({p.x, posizioneIcona.y + altezzaTesto, posizioneIcona.z});
    }
    const float secondo = std::floor(trascorso);
    // The text is rewritten only when the whole elapsed second changes, not on every frame.
    if (secondo != ultimoSecondo) {
        scriviTesto(testoColorato(durata, durata - trascorso));
        ultimoSecondo = secondo;
    }
}

std::string CountdownPotenz::testoColorato(float totale, float rimanente) {
    // Whole duration minus whole elapsed seconds: with 10 in total and 3.2 left, 10 - floor(6.8)
    // gives 4. The colour uses the exact remainder: of 10, white above 6.67, orange above 3.33,
    // then red, so this 4 is red.
    const int numero = static_cast<int>(std::floor(totale)) - static_cast<int>(std::floor(totale - rimanente));
    const char* colore = rimanente > totale * 2 / 3 ? "<color=white>"
                         : rimanente > totale / 3   ? "<color=#ff7d19>"
                                                    : "<color=red>";
    return colore + std::to_string(numero) + "</color>";
}

void CountdownPotenz::terminaPotenziamento(bool daPaletta) {
    attivo = false;
    if (GameObject* testo = testoCountdown.get())
        if (auto* t = testo->getComponent<Text>()) t->setEnabled(false);
    Gestore* g = gestore.get();
    if (g && g->astronave)
        if (auto* tr = g->astronave->getComponent<Trasformatore>()) tr->Trasforma(tr->modelloBase, true);
    // Asked while the part is still in the inventory; its removal is the last step.
    if (g && g->soloComponenteAttivo(nomeElemento) && barraScudo)
        if (auto* scudo = barraScudo->getComponent<GestioneBarraScudo>()) scudo->Reset();
    trascorso = 0;
    chiudiTesto();
    // Skipped when the paddle asked for the end, so its minigame is not ended a second time.
    if (!daPaletta && text::contains(nomeElemento, GestioneStanghetta::nomeParte))
        if (auto* s = partePaletta ? partePaletta->getComponent<GestioneStanghetta>() : nullptr) s->fineMinigioco(true);
    if (g) g->rimuoviDaInventario(nomeElemento);
}

void CountdownPotenz::onDestroy() {
    chiudiTesto();
}

// A pooled icon comes back clean: no countdown runs and its text is gone.
void CountdownPotenz::OnDespawn() {
    attivo = false;
    trascorso = 0;
    chiudiTesto();
}

void CountdownPotenz::chiudiTesto() {
    if (GameObject* testo = testoCountdown.get()) destroy(testo);
    // With the reference cleared, a later call from OnDespawn or onDestroy finds nothing to
    // destroy.
    testoCountdown.reset();
}

void CountdownPotenz::scriviTesto(const std::string& testo) {
    if (GameObject* t = testoCountdown.get())
        if (auto* text = t->getComponent<Text>()) text->text = testo;
}

}  // namespace zv
