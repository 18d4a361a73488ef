/*
 * Takes objects out of play and carries out the level's end. The tag helpers pick active objects
 * and fade them, kill them as enemies or send them to DistruggiOggetto, which resets an object
 * according to its layer, moves it to the origin and gives it back to its pool. A homing missile
 * takes a longer path through the launcher, the inventory and its target's marker.
 * BloccaComandiFineLivello and AvviaFineLivello work on scene objects found by name, and a missing
 * one skips only the steps that need it.
 */
#include "play/level/UtilitaOggetti.hpp"
#include "play/pickups/Inventario.hpp"

#include <string>
#include <vector>

#include "fx/Gestione.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "play/enemies/GestoreDannoInanimato.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/enemies/GuardaPlayer.hpp"
#include "play/hud/GestioneBottoni.hpp"
#include "play/hud/GestisciPunto.hpp"
#include "play/level/Gestore.hpp"
#include "play/minigames/GestioneStanghetta.hpp"
#include "play/pickups/ComportamentoCollez.hpp"
#include "play/player/GestoreDanno.hpp"
#include "play/player/InputManager.hpp"
#include "play/weapons/AutoDistruzSparo.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"
#include "play/weapons/MissiliARicerca.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {

namespace {

constexpr const char* kIconaMissili = "MissiliARicerca_1";

// An empty text matches every object, so SfumaODistruggiPerTag without a name filter takes all
// active objects of the tag.
bool nomeContiene(const GameObject& go, std::string_view testo) {
    return testo.empty() || go.name().find(testo) != std::string::npos;
}

// Active objects of the tag, minus those whose name contains a non-empty `escludi`.
std::vector<GameObject*> selezione(std::string_view tag, std::string_view escludi) {
    std::vector<GameObject*> out;
    for (GameObject* go : GameObject::findGameObjectsWithTag(tag)) {
        if (!go->activeSelf()) continue;
        if (!escludi.empty() && go->name().find(escludi) != std::string::npos) continue;
        out.push_back(go);
    }
    return out;
}

template <class T>
T* componenteDi(const char* nome) {
    GameObject* go = GameObject::find(nome);
    T* c = go ? go->getComponent<T>() : nullptr;
    // The message covers both a missing object and a missing component; callers still get null and
    // test for it themselves.
    if (!c) Log::error(std::string("UtilitaOggetti: \"") + nome + "\" missing or without its component");
    return c;
}

}  // namespace

void UtilitaOggetti::DistruggiOggetto(GameObject* go, bool /*terminaLivello*/, bool nascondiAlPostoDiDistruggere) {
    // Tested first: the reset below reads the object's layer and components.
    if (!go || go->destroyRequested()) return;
    // Hiding skips the reset, so a hidden object keeps its state and is not handed to the pool.
    if (!nascondiAlPostoDiDistruggere) reimpostaPerLayer(*go);
    // The reset runs other components' code, which may itself ask for this object's destruction;
    // the object is then left alone rather than handed to the pool as well.
    if (go->destroyRequested()) return;
    go->transform().setPosition({0, 0, 0});
    if (nascondiAlPostoDiDistruggere) {
        go->setActive(false);
        return;
    }
    restituisci(*go);
}

void UtilitaOggetti::reimpostaPerLayer(GameObject& go) {
    switch (go.layer()) {
        case layerUi:
            if (auto* p = go.getComponent<GestisciPunto>(); p && p->enabled()) p->azzera();
            break;
        case layerNemico:
            if (auto* n = go.getComponent<GestoreDannoNemici>()) n->reimposta();
            break;
        case layerSparoPlayer:
        case layerSparoNemico:
            // Shots of both sides share this path; the timer and the damage are separate
            // components, and either may be absent.
            if (auto* a = go.getComponent<AutoDistruzSparo>()) a->reimpostaTempo();
            if (auto* s = go.getComponent<GestoreDannoSparo>()) s->reimposta();
            break;
        case layerOstacolo:
            if (auto* b = go.getComponent<GestoreDannoInanimato>()) b->reimposta();
            break;
        case layerMissile:
            missileLasciaIlGioco(go);
            break;
        case layerPallina:
            if (GameObject* p = GestioneStanghetta::paletta())
                if (auto* g = p->getComponent<GestioneStanghetta>()) g->pallinaPersa();
            if (auto* s = go.getComponent<GestoreDannoSparo>()) s->reimposta();
            break;
        case layerCollezionabili:
            if (go.name().find("MissiliARicerca_1") != std::string::npos)
                if (auto* b = GestioneBottoni::diScena()) b->mostraTutorialRazzi();
            if (auto* c = go.getComponent<ComportamentoCollez>()) c->Reset();
            break;
        default:
            break;
    }
}

// The map flashes and the camera shakes; the stock and the inventory count lose the missile, and
// the enemy keeps its marker while another missile still chases it. None of the bookkeeping may
// keep the missile from going back to its pool.
void UtilitaOggetti::missileLasciaIlGioco(GameObject& go) {
    Gestore* g = Gestore::diScena();
    if (g) g->animaMappa("Lampo");
    if (GameObject* cam = GameObject::find("Main Camera"))
        if (auto* a = cam->getComponent<ApplicaAnimazione>()) a->Riproduci("CamVibra", true, false);
    MissiliARicerca* lanciatore = g ? g->lanciatoreMissili() : nullptr;
    // Spent before the inventory is touched, because the icon's quantity below is read from
    // missiliDisponibili.
    if (lanciatore) lanciatore->spendiMissile();
    if (GameObject* tavola = GameObject::find("TavolaElementiPosseduti"); tavola && lanciatore) {
        if (GameObject* icona = TrovaElementoInventario(*tavola, kIconaMissili))
            if (auto* gestione = icona->getComponent<Gestione>()) gestione->quantita = lanciatore->missiliDisponibili;
        // Comes after quantita is set, so the icon already holds the new stock when its counter is
        // refreshed.
        if (auto* inv = tavola->getComponent<Inventario>()) inv->aggiornaContatoreIcona(kIconaMissili);
    }
    if (auto* a = go.getComponent<AutoDistruzSparo>()) a->reimpostaTempo();
    if (auto* s = go.getComponent<GestoreDannoSparo>()) s->reimposta();
    // With two missiles on one enemy, the first to leave finds the target shared and keeps the
    // marker; the second removes it.
    if (!MissiliARicerca::bersaglioCondiviso(go))
        if (auto* guida = go.getComponent<GuardaPlayer>()) guida->togliSegno();
}

void UtilitaOggetti::restituisci(GameObject& go) {
    // A false from Despawn means the pool did not take the object, so it is destroyed instead.
    // Either way the caller must be done with it.
    if (!ObjectPoolSystem::Despawn(&go)) destroy(&go);
}

void UtilitaOggetti::SfumaODistruggiPerTag(std::string_view tag, std::string_view testo, bool sfuma) {
    // Here testo picks the objects to act on, the reverse of escludi in the two functions below,
    // which spares them.
    for (GameObject* go : GameObject::findGameObjectsWithTag(tag)) {
        if (!go->activeSelf() || !nomeContiene(*go, testo)) continue;
        if (!sfuma) {
            DistruggiOggetto(go, false, false);
            continue;
        }
        // The polygon collider goes off before the fade, so the fading object no longer collides
        // through it. This branch neither pools nor destroys the object.
        if (auto* c = go->getComponent<PolygonCollider2D>()) c->setEnabled(false);
        if (auto* a = go->getComponent<ApplicaAnimazione>()) a->Riproduci("Sfumatura", true, false);
    }
}

void UtilitaOggetti::DistruggiPerTag(std::string_view tag, std::string_view escludi) {
    for (GameObject* go : selezione(tag, escludi)) DistruggiOggetto(go, false, false);
}

void UtilitaOggetti::UccidiNemiciPerTag(std::string_view tag, std::string_view escludi) {
    // Objects without GestoreDannoNemici are passed over and stay in play.
    for (GameObject* go : selezione(tag, escludi))
        if (auto* n = go->getComponent<GestoreDannoNemici>()) n->uccidiSenzaPremio();
}

void UtilitaOggetti::BloccaComandiFineLivello() {
    // Each step tests its own object, so the controls still lock when the manager or the music is
    // missing.
    if (Gestore* g = Gestore::diScena()) g->livelloFinito = true;
    if (auto* input = componenteDi<InputManager>("Pollice")) {
        input->trascinamentoBloccato = true;
        input->trascinando = false;
        if (GameObject* sparo = input->oggettoSparo.get()) sparo->setActive(false);
    }
    if (auto* musica = componenteDi<PellowSequencerLoops>("OrigineAudioMusica")) musica->sfuma();
    if (auto salvataggi = DichiarazionePersistenti::salvataggiDiScena()) salvataggi->record.RiproponiRisultati = false;
}

void UtilitaOggetti::AvviaFineLivello() {
    auto* danno = componenteDi<GestoreDanno>("PlayerShip");
    // Set before the null test, so the level counts as won even when the ship is not found.
    if (Gestore* g = Gestore::diScena()) g->livelloVinto = true;
    if (!danno) return;
    danno->aggiornaCollezionabili();
    danno->avviaVerificaPeriodica();
}

GameObject* UtilitaOggetti::TrovaElementoInventario(GameObject& tavola, std::string_view nome) {
    return Inventario::trovaIcona(tavola, nome);
}

}  // namespace zv
