/*
 * Turns contacts into lost life and lost life into one death. The physics callbacks and
 * inoltraColpo pass what they accept to applicaColpo, which filters it, lets danneggia take the
 * life, then runs points, camera effects and thresholds. A hit never calls muori itself: update
 * finds life at or below 0 and does, so other code can kill an enemy by writing vita. start
 * gathers the sprites, materials and scene references the rest relies on; reimposta and OnSpawn
 * reopen the death latch.
 */
#include "play/enemies/GestoreDannoNemici.hpp"

#include <algorithm>

#include "fx/CollisionePermanente.hpp"
#include "fx/RisorseFx.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/services/Services.hpp"
#include "play/hud/MostraPuntoIngame.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/minigames/Mattoncini.hpp"
#include "play/pickups/GestoreComboESpeciali.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {

namespace {

constexpr float kDurataFlash = 0.2f;
constexpr float kIntervalloContatto = 0.2f;
constexpr std::int32_t kColpiMissileBoss = 3;
const Color kTintaNormale{1, 0.05882353f, 0, 1};
constexpr const char* kModelloSegno = "Prefabbricati/ElementiDaMappa/Livello1/segna";

constexpr int kLayerNave = 8;
constexpr int kLayerNemico = 9;
constexpr int kLayerSparo = 12;
constexpr int kLayerOstacolo = 13;
constexpr int kLayerSparoFisso = 16;
constexpr int kLayerMissile = 23;
constexpr int kLayerPallina = 25;

bool haPallina(const GameObject& go) {
    return text::contains(go.name(), "Pallina");
}

// Snaps a channel to a 1/255 step: 0.5 * 255 is 127.5, which rounds to the even 128 and gives
// about 0.502.
float canale8(float c) {
    return static_cast<float>(text::roundHalfEven(std::clamp(c, 0.0f, 1.0f) * 255.0)) / 255.0f;
}

}  // namespace

// ---- start ----

void GestoreDannoNemici::start() {
    gestore_ = Gestore::diScena();
    if (GameObject* gc = GameObject::find("GameController")) {
        combo_ = gc->getComponent<GestoreComboESpeciali>();
        muro_ = gc->getComponent<Mattoncini>();
    }
    // A template may carry its own already (for its `senzaPopup`); one is enough.
    punti_ = getComponent<MostraPuntoIngame>();
    if (!punti_) punti_ = gameObject().addComponent<MostraPuntoIngame>();
    vitaIniziale = vita;
    auto* proprio = getComponent<SpriteRenderer>();
    if (proprio) materialeNormale = proprio->material;
    materialeBianco = Resources::load<Material>("Materiali/Bianco");
    luce.prendi(gameObject());
    for (ParticleSystem* ps : gameObject().getComponentsInChildren<ParticleSystem>(true)) particelle.emplace_back(ps);
    modelloSegno_ = Resources::load<GameObject>(kModelloSegno);
    camera_ = GameObject::find("Main Camera");
    // Sprites are picked once: a renderer that is disabled or has no sprite now will not flash
    // later either.
    if (flashSpriteProprio && proprio && proprio->enabled() && proprio->sprite) spriteFlash.emplace_back(proprio);
    if (flashSpriteFigli)
        for (Transform* figlio : transform().children()) raccogliSprite(*figlio);
}

void GestoreDannoNemici::raccogliSprite(Transform& radice) {
    auto* sr = radice.gameObject().getComponent<SpriteRenderer>();
    if (sr && sr->enabled() && sr->sprite) spriteFlash.emplace_back(sr);
    for (Transform* figlio : radice.children()) raccogliSprite(*figlio);
}

// Clears just the latch. With vita still at or below 0 the next update could run the death again,
// so the life must be restored separately, as reimposta does.
void GestoreDannoNemici::OnSpawn() {
    morto_ = false;
}

// ---- hit entries ----

void GestoreDannoNemici::onParticleCollision(GameObject& altro) {
    applicaColpo(altro);
}

// With colpitoDaCollisioni off, triggers count and solid contacts do not; with it on, the reverse.
// A "Pallina" counts in both handlers.
void GestoreDannoNemici::onTriggerEnter2D(Collider2D& altro) {
    if (!colpitoDaCollisioni || haPallina(altro.gameObject())) applicaColpo(altro.gameObject());
}

void GestoreDannoNemici::onCollisionEnter2D(Collision2D& collisione) {
    if (!collisione.collider) return;
    GameObject& altro = collisione.collider->gameObject();
    if (colpitoDaCollisioni || haPallina(altro)) applicaColpo(altro);
}

// One timer serves all permanent contacts and is not restarted when a contact ends, so a new one
// may hit sooner than 0.2 s. With fixed steps of 0.02 s a lone contact hits about every tenth
// step.
void GestoreDannoNemici::onTriggerStay2D(Collider2D& altro) {
    auto* permanente = altro.gameObject().getComponent<CollisionePermanente>();
    if (!permanente || !permanente->attiva) return;
    timerContatto -= Time::fixedDeltaTime();
    if (timerContatto > 0) return;
    applicaColpo(altro.gameObject());
    timerContatto = kIntervalloContatto;
}

void GestoreDannoNemici::inoltraColpo(GameObject& altro) {
    applicaColpo(altro);
}

// ---- hit routine ----

bool GestoreDannoNemici::schermato() const {
    for (const Ref<GameObject>& s : scudi)
        if (s) return true;
    return false;
}

void GestoreDannoNemici::applicaColpo(GameObject& altro) {
    float d = 0;
    auto* sparo = altro.getComponent<GestoreDannoSparo>();
    if (sparo) {
        d = sparo->danno;
        timerFlash = 0;
    }
    // An enemy that must not die by itself stays at zero life and takes no more damage; the first
    // contact after that puts the normal material back.
    if (vita <= 0 && senzaMorteAutomatica) {
        if (!materialiRipristinati) {
            mettiMateriale(materialeNormale);
            materialiRipristinati = true;
        }
        return;
    }
    if (!filtroNome.empty() && !text::contains(altro.name(), filtroNome)) return;
    if (schermato()) return;
    // vita is still the life before this hit: 3 with d 2 leaves 1 and flashes, 3 with d 2.5 leaves
    // 0.5 and does not.
    if (sparo && vita - d >= 1) flashAttivo = true;
    if (!danneggia(altro, sparo != nullptr, d, sparo && sparo->colpisceFuoriVista)) return;
    if (lampoAlColpo && gestore_) gestore_->animaMappa("Lampo");
    if (vibraAlColpo) vibraCamera();
    if (vita - d >= 1 && punti_) punti_->mostraPunti(&gameObject(), puntiColpo, "", 0);
    soglie();
}

bool GestoreDannoNemici::danneggia(GameObject& altro, bool haSparo, float d, bool colpisceFuoriVista) {
    const int layer = altro.layer();
    // These two layers skip the view check. d is 0 unless the other object carries a
    // GestoreDannoSparo, so a plain bump costs no life but still counts as a hit.
    if (layer == kLayerNave || layer == kLayerOstacolo) {
        vita -= d;
        return true;
    }
    if (layer != kLayerSparo && layer != kLayerSparoFisso && layer != kLayerMissile && layer != kLayerPallina)
        return false;
    if (GameObject* cam = camera_.get()) {
        const Transform& c = cam->transform();
        posizioneRelativa = c.inverseTransformDirection(transform().position() - c.position());
    }
    if (!haSparo) return true;  // no damage, but the hit's effects still run
    // With the default 4.2, an enemy at 5 is out of reach and one at exactly 4.2 can be hit.
    // Returning false also stops points and thresholds.
    if (!colpisceFuoriVista && posizioneRelativa.y > sogliaVisibilita) return false;
    if (chiudeLivello && layer == kLayerMissile) {
        // Keep as designed: a boss takes exactly 1 from each of its first three missiles, then none.
        if (colpiMissile < kColpiMissileBoss) {
            ++colpiMissile;
            vita -= 1;
        }
        // True even once the three are used up: later missiles cost no life but still run the
        // hit's effects.
        return true;
    }
    vita -= d;
    return true;
}

namespace {
template <class R, class Attiva>
void sogliaVita(R& record, float vita, float vitaIniziale, Attiva attiva) {
    // A starting life of 5 with the half flag gives 2.5; the test is strict, so life 2.5 does
    // nothing yet and 2 fires.
    const float soglia =
        record.SeHaRaggiuntoMetaVita ? vitaIniziale * 0.5f : static_cast<float>(record.SeValoreInferioreA);
    if (soglia == 0 || vita >= soglia) return;
    for (const Ref<GameObject>& go : record.lista())
        if (go) attiva(*go);
    // Emptying the list makes the record fire once; later calls find nothing left to switch on.
    record.SeHaRaggiuntoMetaVita = false;
    record.lista().clear();
}
}  // namespace

// Reached only at the end of a hit that counted. Life written directly, as uccidiSenzaPremio does,
// triggers no threshold by itself.
void GestoreDannoNemici::soglie() {
    sogliaVita(attivaOggetti, vita, vitaIniziale, [](GameObject& go) {
        if (!go.activeSelf()) go.setActive(true);
    });
    sogliaVita(attivaAnimazioni, vita, vitaIniziale, [](GameObject& go) {
        if (Component* anim = go.getComponent("EseguiAnimSettaggi")) anim->setEnabled(true);
    });
}

// ---- per frame ----

void GestoreDannoNemici::update() {
    passoFlash();
    if (GameObject* s = segno.get()) s->transform().setPosition(transform().position());
    if (vita <= 0 && !senzaMorteAutomatica && !morto_) {
        // Reported before muori, since the removal there may take this object away.
        if (gameObject().layer() == kLayerNemico)
            if (GestoreComboESpeciali* c = combo_.get()) c->registraRaccolta(&gameObject());
        muori();
    }
    if (vita <= 0 && senzaMorteAutomatica && vibraAVitaZero && !vibrazioneFatta) {
        vibrazioneFatta = true;
        vibraCamera();
    }
}

void GestoreDannoNemici::passoFlash() {
    if (!flashAttivo || (!flashSpriteProprio && spriteFlash.empty())) return;
    // With frames of 0.06 s the timer reads 0, 0.06, 0.12 and 0.18 on four white frames, then 0.24
    // on the fifth, which restores the normal look.
    if (timerFlash < kDurataFlash) {
        timerFlash += Time::deltaTime();
        mettiMateriale(materialeBianco);
        luce.accendi();
        tintaParticelle(particelle, Color::white());
        return;
    }
    timerFlash = 0;
    flashAttivo = false;
    mettiMateriale(materialeNormale);
    luce.ripristina();
    tintaParticelle(particelle, kTintaNormale);
}

void GestoreDannoNemici::mettiMateriale(const std::shared_ptr<Material>& m) {
    for (const Ref<SpriteRenderer>& sr : spriteFlash)
        if (sr) sr->material = m;
}

void GestoreDannoNemici::vibraCamera() {
    GameObject* cam = camera_.get();
    if (auto* anim = cam ? cam->getComponent<ApplicaAnimazione>() : nullptr) anim->Riproduci("CamVibra", true, false);
}

void GestoreDannoNemici::tintaParticelle(const std::vector<Ref<ParticleSystem>>& sistemi, Color colore) {
    const Color c{canale8(colore.r), canale8(colore.g), canale8(colore.b), canale8(colore.a)};
    for (const Ref<ParticleSystem>& ps : sistemi) {
        if (!ps) continue;
        for (Particle& p : ps->particles()) p.startColor = c;
    }
}

// ---- death ----

void GestoreDannoNemici::muori() {
    if (morto_) return;
    // Set first, because life stays at or below 0 after the death and update would otherwise come
    // back here every frame.
    morto_ = true;
    Mattoncini* muro = mattoncino ? muro_.get() : nullptr;
    if (muro) {
        muro->punteggioMattoni += static_cast<float>(puntiColpo);
        muro->mattoneDistrutto();
    }
    if (auto* sr = getComponent<SpriteRenderer>()) sr->color = Color::white();
    if (!idAchievement.empty()) {
        auto salvataggi = DichiarazionePersistenti::salvataggiDiScena();
        if (salvataggi && salvataggi->record.LoggatoGplay)
            Services::playGames().reportProgress(idAchievement, 100, [](bool) {});
    }
    if (esplode) esplosione();
    // The marker is a separate object that update moves along; left on, it would stay behind
    // without its enemy.
    segnaBersaglio(false);
    // Only the life is written: linked enemies die in their own update, so two that link each
    // other do not recurse.
    for (const Ref<GameObject>& go : collegati)
        if (auto* altro = go ? go->getComponent<GestoreDannoNemici>() : nullptr) altro->vita = 0;
    if (lampettoAllaMorte) {
        if (gestore_) gestore_->animaMappa("Lampetto");
        vibraCamera();
    }
    // Copied before the removal, after which this object's members may be gone.
    const bool fine = chiudeLivello;
    Gestore* g = gestore_.get();
    if (nascondiAltroOggetto)
        UtilitaOggetti::DistruggiOggetto(oggettoDaNascondere.get(), fine, true);
    else
        UtilitaOggetti::DistruggiOggetto(&gameObject(), fine, false);
    if (!fine) return;
    UtilitaOggetti::BloccaComandiFineLivello();
    // On the level manager: a boss that no pool manages is destroyed, and its timers with it.
    if (g)
        g->invoke("vittoriaRitardata", 1);
    else
        Log::error("GestoreDannoNemici: no level manager; the level cannot end");
}

void GestoreDannoNemici::esplosione() {
    const Vec3 qui = transform().position();
    GeneratoreElementi::istanziaParticellare(effettoEsplosione, qui, Random::range(0.4f, 1.0f));
    if (punti_) punti_->mostraPunti(&gameObject(), puntiMorte, "", 0);
    if (Mattoncini* muro = mattoncino ? muro_.get() : nullptr) {
        riseminaDaOrologio();
        const int estratto = Random::range(0, 10);
        // A brick scores puntiColpo in muori and puntiMorte here: 10 and 50 add 60 in all, but
        // only 10 when esplode is off.
        muro->punteggioMattoni += static_cast<float>(puntiMorte);
        if (estratto <= 2 && gestore_)
            GeneratoreElementi::collezionabileCasualeCadente(qui, gestore_->listaCollezionabili);
    }
    if (dropMax >= 1 && !senzaDrop && gestore_)
        GeneratoreElementi::spargiCollezionabili(&gameObject(), dropMin, dropMax, gestore_->listaCollezionabili, "Pop",
                                                 static_cast<float>(percentualeStessoTipo));
}

void GestoreDannoNemici::vittoriaRitardata() {
    UtilitaOggetti::AvviaFineLivello();
}

// ---- reset, kill, marker ----

void GestoreDannoNemici::reimposta() {
    senzaDrop = false;
    esplode = true;
    vita = vitaIniziale;
    colpiMissile = 0;
    morto_ = false;
    if (auto* poligono = getComponent<PolygonCollider2D>()) poligono->setEnabled(true);
    // The first sprite speaks for all, since mettiMateriale gives the whole list one material.
    if (!spriteFlash.empty() && spriteFlash.front() && spriteFlash.front()->material == materialeBianco)
        mettiMateriale(materialeNormale);
}

// With senzaMorteAutomatica on, update does not call muori, so the enemy just stays at zero life.
void GestoreDannoNemici::uccidiSenzaPremio() {
    senzaDrop = true;
    vita = 0;
}

void GestoreDannoNemici::segnaBersaglio(bool acceso) {
    if (acceso) {
        if (!segno && modelloSegno_) segno = ObjectPoolSystem::Spawn(modelloSegno_);
        return;
    }
    if (!segno) return;
    UtilitaOggetti::DistruggiOggetto(segno.get(), false, false);
    // Dropping the reference stops update from moving the removed marker and lets a later call
    // spawn a new one.
    segno.reset();
}

}  // namespace zv
