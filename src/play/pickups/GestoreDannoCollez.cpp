/*
 * Takes a collectible from first contact to payout and return. Triggers, Raccogli and the delayed
 * timer all end in raccolta, which pays most objects at once but first sends a fruit or gem flying
 * towards the ship and pays on a later contact. Die counts the object in the level result and
 * gives it back, with `preso_` keeping this to once per life. Ripristina undoes the flight's
 * changes when the object is enabled again.
 */
#include "play/pickups/GestoreDannoCollez.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/Light2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/services/Services.hpp"
#include "play/enemies/GuardaPlayer.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/hud/MostraPuntoIngame.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/pickups/ComportamentoCollez.hpp"
#include "play/pickups/GestoreComboESpeciali.hpp"
#include "play/player/GestioneBarraEnergia.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

void GestoreDannoCollez::awake() {
    // Keeps the starting points, so that Ripristina can undo a change made to `punti` during a
    // life.
    puntiModello_ = punti;
}

void GestoreDannoCollez::start() {
    // An x of 0 means not set yet; a scale assigned beforehand is kept.
    if (scalaIniziale.x == 0) scalaIniziale = transform().localScale();
    inAttrazione = false;
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    gestore = Gestore::diScena();
    popup = getComponent<MostraPuntoIngame>();
    if (!popup) popup = gameObject().addComponent<MostraPuntoIngame>();
    barraEnergia = GameObject::find("BarraEnergia");
    combo = GestoreComboESpeciali::diScena();
    mira = getComponent<GuardaPlayer>();
    movimento = getComponent<MoveForward>();
    animatore = getComponent<Animator>();
    if (auto* sr = getComponent<SpriteRenderer>()) materialeIniziale = sr->material;
    materialeBlu = Resources::load<Material>("Materiali/Blue");
    avviato_ = true;
}

void GestoreDannoCollez::onEnable() {
    // Before start has run, the starting scale, material and component references that Ripristina
    // puts back are not there yet.
    if (avviato_) Ripristina();
}

void GestoreDannoCollez::OnSpawn() {
    preso_ = false;
}

void GestoreDannoCollez::OnDespawn() {
    // A timer left pending would otherwise fire on the object in its next life.
    cancelInvoke("avviaAttrazione");
    cancelInvoke("raccoltaRitardata");
}

bool GestoreDannoCollez::attraibile() const {
    return (frutto || gemma) && !senzaAttrazione;
}

void GestoreDannoCollez::Ripristina() {
    preso_ = false;
    punti = puntiModello_;
    cadente = false;
    togliBagliore();
    // Everything above applies to any collectible; what follows concerns only those that can fly
    // to the ship.
    if (!attraibile()) return;
    if (inAttrazione) {
        raccoltaSuContatto = false;
        inAttrazione = false;
        if (GuardaPlayer* g = mira.get()) g->setEnabled(false);
        if (auto* sr = getComponent<SpriteRenderer>()) sr->material = materialeIniziale;
    }
    transform().setLocalScale({scalaIniziale.x, scalaIniziale.y, 1});
    if (MoveForward* m = movimento.get()) m->setEnabled(false);
    if (Animator* a = animatore.get()) a->setEnabled(true);
}

void GestoreDannoCollez::togliBagliore() {
    auto* cc = getComponent<ComportamentoCollez>();
    GameObject* b = cc ? cc->bagliore.get() : nullptr;
    if (!b || !b->activeSelf()) return;
    if (auto* luce = b->getComponent<Light2D>()) luce->range = 0;
    ObjectPoolSystem::Despawn(b);
}

void GestoreDannoCollez::onTriggerEnter2D(Collider2D&) {
    raccolta();
}

void GestoreDannoCollez::onTriggerStay2D(Collider2D&) {
    // Enter fires once per contact, so an object already touching the ship when its flight begins
    // can only be taken here.
    if (raccoltaSuContatto) raccolta();
}

void GestoreDannoCollez::Raccogli() {
    raccolta();
}

void GestoreDannoCollez::raccolta() {
    // A second ship collider in the same step, or a sweep after the pick-up, finds it taken.
    if (preso_ || !gameObject().activeInHierarchy()) return;
    // The first contact only schedules the flight. A falling object, or one whose flight is
    // already scheduled, goes on to the payout.
    if (attraibile() && !cadente && !inAttrazione) {
        inAttrazione = true;
        invoke("avviaAttrazione", ritardoAttrazione);
        return;
    }
    // Popup, energy and combo report come before Die, which moves the object to the origin and
    // gives it back.
    if (MostraPuntoIngame* p = popup.get(); p && p->enabled())
        p->mostraPunti(&gameObject(), punti, "", popupGrande ? dimensionePopupGrande : 0);
    daiEnergia();
    if (GestoreComboESpeciali* c = combo.get()) c->registraRaccolta(&gameObject());
    Die();
}

void GestoreDannoCollez::daiEnergia() {
    if (energia < 1) return;
    GameObject* b = barraEnergia.get();
    if (auto* barra = b ? b->getComponent<GestioneBarraEnergia>() : nullptr)
        barra->modificaEnergia(false, static_cast<float>(energia));
}

GameObject* GestoreDannoCollez::astronave() const {
    const Gestore* g = gestore.get();
    return g ? g->astronave.get() : GameObject::find("PlayerShip");
}

void GestoreDannoCollez::avviaAttrazione() {
    // The object may have been taken by another contact during the delay.
    if (preso_) return;
    GameObject* nave = astronave();
    const auto* spriteNave = nave ? nave->getComponent<SpriteRenderer>() : nullptr;
    // With no visible ship to fly to, the object goes without popup, energy or combo, though Die
    // still counts it in the level result.
    if (!spriteNave || !spriteNave->enabled()) {
        Die();
        return;
    }
    if (Animator* a = animatore.get()) a->setEnabled(false);
    if (GuardaPlayer* g = mira.get()) {
        g->setEnabled(true);
        g->impostaBersaglio(nave);
    }
    if (auto* sr = getComponent<SpriteRenderer>(); sr && materialeBlu) sr->material = materialeBlu;
    if (MoveForward* m = movimento.get()) m->setEnabled(true);
    // From here a lasting contact is enough to collect it.
    raccoltaSuContatto = true;
}

void GestoreDannoCollez::Die() {
    if (preso_) return;
    // Set before the steps below, so a call to Die made during them returns at once.
    preso_ = true;
    if (auto* sr = getComponent<SpriteRenderer>()) sr->flipY = false;
    riportaObiettivo();
    contaNelRisultato();
    transform().setPosition({0, 0, 0});
    if (auto* cc = getComponent<ComportamentoCollez>(); cc && cc->didascalia) cc->Reset();
    UtilitaOggetti::DistruggiOggetto(&gameObject(), false, false);
}

void GestoreDannoCollez::riportaObiettivo() {
    if (idObiettivo.empty() || !salvataggi || !salvataggi->record.LoggatoGplay) return;
    Services::playGames().reportProgress(idObiettivo, 100, [](bool) {});
}

void GestoreDannoCollez::contaNelRisultato() {
    if (!salvataggi) return;
    if (frutto) salvataggi->record.aggiungiFrutto();
    if (gemma) salvataggi->record.aggiungiDiamante();
}

void GestoreDannoCollez::AttivaRaccoltaRitardata() {
    // Contact can take the object from now on; the timer covers the case where none comes.
    raccoltaSuContatto = true;
    invoke("raccoltaRitardata", ritardoRaccolta);
}

void GestoreDannoCollez::raccoltaRitardata() {
    // Only a power-up carries the power-up step; any other object is just taken.
    if (Component* potenzia = gameObject().getComponent("Potenzia"))
        TypeRegistry::instance().callMethod(*potenzia, "Applica");
    raccolta();
    // Cleared so that a later life does not begin with collection on lasting contact switched on.
    raccoltaSuContatto = false;
}

}  // namespace zv
