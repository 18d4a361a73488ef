/*
 * Drives a collectible's life from one falling counter: update subtracts the frame time from
 * `attesa`, and its value alone tells whether the object waits, has appeared, should lose its glow
 * or should go. `apparso` lets the appearance run once per life, and Reset rearms both for the
 * next one. The glow and caption are separate objects held by reference, so they have to be given
 * back apart from the collectible.
 */
#include "play/pickups/ComportamentoCollez.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/hud/MostraTestoSottoSprite.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

void ComportamentoCollez::start() {
    apparso = false;
    nuovaAttesa();
}

bool ComportamentoCollez::energia() const {
    return gameObject().compareTag("Energia");
}

void ComportamentoCollez::onEnable() {
    if (energia()) CaricamentoLivello::energiaInScena = true;
}

void ComportamentoCollez::onDisable() {
    if (energia()) CaricamentoLivello::energiaInScena = false;
}

void ComportamentoCollez::nuovaAttesa() {
    attesa = Random::range(0.f, 1.f);
}

void ComportamentoCollez::update() {
    attesa -= Time::deltaTime();
    if (attesa <= 0 && !apparso) appari();
    // The counter keeps falling after the appearance, so -1.5 means 1.5 s on screen. The
    // activeSelf test stops a glow already put away from being given back again on later frames.
    if (conBagliore && attesa <= -durataBagliore)
        if (GameObject* b = bagliore.get(); b && b->activeSelf()) UtilitaOggetti::DistruggiOggetto(b, false, false);
    // With a wait of 0.4 s and `durataVita` 3.5, the object goes about 3.9 s after the draw.
    if (durataVita > 0 && attesa <= -durataVita) UtilitaOggetti::DistruggiOggetto(&gameObject(), false, false);
}

void ComportamentoCollez::appari() {
    apparso = true;
    if (auto* sr = getComponent<SpriteRenderer>()) sr->setEnabled(true);
    if (conBagliore) {
        bagliore = GeneratoreElementi::istanziaParticellare(effettoBagliore, transform().position(), 1);
        copiaVelocita(bagliore.get());
    }
    if (copiaMovimento) copiaVelocita(oggettoMosso.get());
}

// The launcher's forward speeds when its mover runs, otherwise standing still.
void ComportamentoCollez::copiaVelocita(GameObject* destinazione) const {
    auto* verso = destinazione ? destinazione->getComponent<MoveForward>() : nullptr;
    if (!verso) return;
    GameObject* l = lanciatore.get();
    const auto* da = l ? l->getComponent<MoveForward>() : nullptr;
    // Zeros are written, not skipped, so the destination keeps no earlier speed of its own.
    const bool muove = da && da->enabled();
    verso->velocitaMin = muove ? da->velocitaMin : 0;
    verso->velocitaMax = muove ? da->velocitaMax : 0;
}

void ComportamentoCollez::Reset() {
    if (GameObject* d = didascalia.get()) UtilitaOggetti::DistruggiOggetto(d, false, false);
    if (GameObject* b = bagliore.get(); b && b->activeSelf()) UtilitaOggetti::DistruggiOggetto(b, false, false);
    apparso = false;
    // Clearing the references matters as much as removing the objects: MostraTestoSotto spawns a
    // caption only when `didascalia` is empty.
    didascalia.reset();
    bagliore.reset();
    nuovaAttesa();
}

void ComportamentoCollez::MostraTestoSotto(const std::string& testo, int /*ignorato*/) {
    if (!didascalia) {
        GameObject* templ = Resources::load<GameObject>(modelloDidascalia);
        if (!templ) return;
        didascalia = ObjectPoolSystem::Spawn(templ, transform().position(), Quat{});
    }
    GameObject* d = didascalia.get();
    auto* etichetta = d ? d->getComponent<MostraTestoSottoSprite>() : nullptr;
    if (!etichetta) {
        Log::error("ComportamentoCollez: the caption \"" + std::string(modelloDidascalia) +
                   "\" has no MostraTestoSottoSprite");
        return;
    }
    etichetta->impostaTesto(&gameObject(), testo);
}

}  // namespace zv
