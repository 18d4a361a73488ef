/*
 * Runs the ship's life: it turns contacts into damage, plays death, countdown and respawn, and
 * ends the game or the won level. Damage goes from colpo to the energy bar, which lowers energia
 * here; update sees energia at 0 and calls morte, then counts tempoMorte up to durataCountdown and
 * calls rinascita. That leads through the fade-in to Riprendi while lives remain, or to fineGioco
 * and tornaAlMenu. A won level takes its own path: the periodic verificaFineLivello waits for the
 * field to clear, then the end message leads to chiudiLivello.
 */
#include "play/player/GestoreDanno.hpp"

#include "fx/CollisionePermanente.hpp"
#include "fx/SorgenteSuoni.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Text.hpp"
#include "play/enemies/GestoreDannoInanimato.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/enemies/SeguiPath.hpp"
#include "play/hud/Score.hpp"
#include "play/hud/UsaTabellone.hpp"
#include "play/level/CameraMovement.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/pickups/GestoreDannoCollez.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/GestioneBarraEnergia.hpp"
#include "play/player/InputManager.hpp"
#include "play/player/SparoAttivo.hpp"
#include "play/player/Trasformatore.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"
#include "play/weapons/MissiliARicerca.hpp"
#include "play/weapons/SparoGiocatore.hpp"
#include "screens/RuotaColoriTesto.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {

namespace {

constexpr int kLayerGiocatore = 8;
constexpr int kLayerNemico = 9;
constexpr int kLayerGiocatoreMorto = 10;
constexpr int kLayerSparoNemico = 14;
constexpr int kLayerNemicoSecondo = 22;
constexpr float kDurataCountdown = 3.5f;
constexpr float kControlloMorte = 1.5f;
constexpr float kRinascitaConVite = 1;
constexpr float kRinascitaSenzaVite = 2;
constexpr float kPassoCamera = 0.1f;
constexpr float kSottoCamera = 3;
constexpr float kVolumeCifre = 0.7f;
constexpr float kDistanzaAvantiRipresa = 0.8f;
constexpr float kVerificaPeriodo = 0.5f;
constexpr float kAttesaChiusura = 2;
constexpr std::int32_t kPuntiPerMissile = 300;
constexpr float kAttesaMessaggioMissili = 3;
constexpr std::int32_t kDifficoltaFacile = 1;
constexpr std::int32_t kDifficoltaDifficile = 2;

Text* testoDi(GameObject* go) {
    return go ? go->getComponent<Text>() : nullptr;
}

}  // namespace

Gestore* GestoreDanno::gestore() {
    GameObject* gc = gameController_.get();
    return gc ? gc->getComponent<Gestore>() : nullptr;
}

InputManager* GestoreDanno::input() {
    GameObject* p = pollice_.get();
    return p ? p->getComponent<InputManager>() : nullptr;
}

bool GestoreDanno::modalitaInfinita() {
    Gestore* g = gestore();
    return g && g->modalitaInfinita;
}

void GestoreDanno::start() {
    salvataggi_ = DichiarazionePersistenti::salvataggiDiScena();
    avviaEnergia();
    if (Transform* f = transform().find("Fiamma")) f->gameObject().setActive(true);
    aggiornaTestoVite();
    if (Gestore* g = gestore()) g->ripristinaNave();
}

void GestoreDanno::avviaEnergia() {
    auto* trasformatore = getComponent<Trasformatore>();
    GameObject* modello = trasformatore ? trasformatore->TrovaModello(trasformatore->modelloBase) : nullptr;
    auto* dati = modello ? modello->getComponent<DatiModelloAstronave>() : nullptr;
    if (!dati) {
        Log::error("GestoreDanno: the ship's base model has no DatiModelloAstronave; energy stays " +
                   text::floatToString(energia));
        energiaMassima = energia;
        return;
    }
    // The adjusted value is written back to the model too, so a later copy of its data carries the
    // same energy. Running this twice on one model would apply the difference twice: with
    // bonusFacile 5, a base of 10 would become 15 and then 20.
    dati->energia = energiaPerDifficolta(dati->energia);
    energia = energiaMassima = dati->energia;
}

float GestoreDanno::energiaPerDifficolta(float v) {
    if (modalitaInfinita() || !salvataggi_) return v;
    const std::int32_t d = salvataggi_->record.difficolta;
    if (d == kDifficoltaDifficile) return v - malusDifficile;
    if (d == kDifficoltaFacile) return v + bonusFacile;
    return v;
}

void GestoreDanno::aggiornaTestoVite() {
    if (Text* t = testoDi(testoVite_.get())) t->text = std::to_string(vite);
}

// ---- hits ----

void GestoreDanno::onTriggerEnter2D(Collider2D& altro) {
    colpo(altro.gameObject());
}

// Entering a trigger reports one hit; staying inside goes on hitting only for objects whose
// CollisionePermanente is active. Without that test, an overlap with an ordinary enemy would go on
// costing energy for as long as it lasted.
void GestoreDanno::onTriggerStay2D(Collider2D& altro) {
    auto* permanente = altro.gameObject().getComponent<CollisionePermanente>();
    if (permanente && permanente->attiva) colpo(altro.gameObject());
}

void GestoreDanno::inoltraTrigger(Collider2D& altro) {
    colpo(altro.gameObject());
}

// Each kind of object keeps its damage in a different component, so the layer chooses where to
// read it. Another layer, or a missing component, ends the call before ultimoDanno changes. The
// suspension and invulnerability tests come first, so a hit in those periods leaves no trace.
void GestoreDanno::colpo(GameObject& altro) {
    Gestore* g = gestore();
    if ((g && g->dannoSospeso) || invulnerabilita > 0) return;
    float d = 0;
    const int layer = altro.layer();
    if (layer == kLayerNemico || layer == kLayerNemicoSecondo) {
        auto* nemico = altro.getComponent<GestoreDannoNemici>();
        if (!nemico) return;
        d = nemico->danno;
    } else if (layer == kLayerSparoNemico) {
        auto* sparo = altro.getComponent<GestoreDannoSparo>();
        if (!sparo) return;
        d = sparo->danno;
    } else if (layer == GestoreDannoInanimato::kStrato) {
        auto* box = altro.getComponent<GestoreDannoInanimato>();
        if (!box) return;
        d = static_cast<float>(box->danno);
    } else {
        return;
    }
    ultimoDanno = d;
    // The bar takes the damage, not energia directly, so that a charged shield can absorb it. With
    // no bar in the scene the hit is recorded and costs nothing.
    if (auto* barra = barraEnergia_.get() ? barraEnergia_.get()->getComponent<GestioneBarraEnergia>() : nullptr)
        barra->modificaEnergia(true, d);
}

// ---- per frame ----

void GestoreDanno::update() {
    Gestore* g = gestore();
    if (g && g->livelloVinto) return;
    if (energia <= 0) {
        // A durataCountdown of 0 means this death has not been handled yet. morte sets it to 3.5
        // and rinascita puts it back to 0, so morte runs once per death although this branch runs
        // each frame.
        if (durataCountdown == 0) morte();
        if (vite <= 0) {
            if (GameObject* go = gameOver_.get()) go->setActive(true);
        } else {
            passoCountdown();
        }
        tempoMorte += Time::deltaTime();
        if (tempoMorte >= durataCountdown) rinascita();
    }
    // With contaInvulnerabilita off the time does not run down, and the ship stays invulnerable
    // until something else changes the value.
    if (contaInvulnerabilita && energia > 0 && invulnerabilita > 0) invulnerabilita -= Time::deltaTime();
}

void GestoreDanno::passoCountdown() {
    // Keep as designed: the elapsed time rounded half to even, so 0.5 s still shows nothing.
    const auto passo = static_cast<int>(text::roundHalfEven(tempoMorte));
    // Digits change around the half seconds: 0.6 rounds to 1 and shows 3, 1.5 rounds to 2 and
    // shows 2, 2.5 also rounds to 2, and 2.6 rounds to 3 and shows 1.
    switch (passo) {
        case 1:
            mostraCifra("3", clip3);
            break;
        case 2:
            mostraCifra("2", clip2);
            break;
        case 3:
            mostraCifra("1", clip1);
            break;
        case 4:
            mostraCifra("", nullptr);
            break;
        default:
            break;
    }
}

void GestoreDanno::mostraCifra(const char* cifra, const std::shared_ptr<AudioClip>& clip) {
    GameObject* go = countdown_.get();
    Text* t = testoDi(go);
    // Called each frame with the same digit for about a second; stopping when the text already
    // matches makes the animation and the sound start once per digit.
    if (!t || t->text == cifra) return;
    t->text = cifra;
    if (*cifra == '\0') return;
    if (auto* anim = go->getComponent<Animator>()) anim->play("Ingrandisci");
    AudioSource* sorgente = sorgenteSuoni();
    if (clip && sorgente && sorgente->enabled()) sorgente->playOneShot(clip, kVolumeCifre);
}

// ---- death and respawn ----

void GestoreDanno::spegniSparo() {
    InputManager* in = input();
    GameObject* sparo = in ? in->oggettoSparo.get() : nullptr;
    if (auto* s = sparo ? sparo->getComponent<SparoAttivo>() : nullptr) s->attivo = false;
}

void GestoreDanno::mostraNave(bool visibile) {
    if (auto* sr = getComponent<SpriteRenderer>()) sr->setEnabled(visibile);
}

// The z comes from the caller, so the portal and the ship share a spot at different depths. A
// camera at (1, 20) gives (1, 17); with no camera the ship's own position takes its place.
Vec3 GestoreDanno::sottoLaCamera(float z) {
    GameObject* cam = camera_.get();
    const Vec3 c = cam ? cam->transform().position() : transform().position();
    return {c.x, c.y - kSottoCamera, z};
}

// Drag, layer, ship image, shadow and flame are changed here and given back by rinascita and
// Riprendi; a further change made here needs its counterpart there.
void GestoreDanno::morte() {
    GameObject* cam = camera_.get();
    auto* movimento = cam ? cam->getComponent<CameraMovement>() : nullptr;
    if (movimento && !movimento->InArresto()) movimento->Ferma(0, kPassoCamera, false);
    Gestore* g = gestore();
    if (g) {
        g->ripristinaNave();
        g->fermaMissili();
    }
    distruggiCollezionabili(true);
    UtilitaOggetti::DistruggiPerTag("Countdwnpotenziam", "");
    spegniSparo();
    if (InputManager* in = input()) {
        in->trascinamentoBloccato = true;
        in->trascinando = false;
    }
    gameObject().setLayer(kLayerGiocatoreMorto);
    Quat r = transform().rotation();
    r.z = 0;
    transform().setRotation(r);
    if (GameObject* m = musica_.get())
        if (auto* seq = m->getComponent<PellowSequencerLoops>()) seq->sfumaAlias();
    const Vec3 qui = transform().position();
    GeneratoreElementi::istanziaParticellare("Esplosione_02", qui, Random::range(0.4f, 1.0f));
    GeneratoreElementi::istanziaParticellare(effettoMorte, qui, 0);
    mostraNave(false);
    ombra_ = GameObject::find("PlayerShip_Shadow");
    if (ombra_) ombra_->setActive(false);
    if (g) g->spegniComponenti();
    if (Transform* f = transform().find("Fiamma")) f->gameObject().setActive(false);
    durataCountdown = kDurataCountdown;
    --vite;
    aggiornaTestoVite();
    // The bar looks full again from here, while energia stays at 0 or less until rinascita; that
    // is what keeps update in its death branch.
    if (auto* barra = barraEnergia_.get() ? barraEnergia_.get()->getComponent<GestioneBarraEnergia>() : nullptr)
        barra->Reset();
    if (!modalitaInfinita() && salvataggi_) salvataggi_->record.aggiungiVitaPersa();
    invoke("controlloMorte", kControlloMorte);
}

// Runs 1.5 s after the death. Normally a digit is on screen by then and update does the rest, so
// this returns. With the last life gone no countdown runs, and it schedules the game over; with
// lives left but no countdown text it schedules the respawn, at about 2.5 s in all.
void GestoreDanno::controlloMorte() {
    Text* t = testoDi(countdown_.get());
    if (t && !t->text.empty()) return;
    if (vite >= 1) {
        invoke("rinascita", kRinascitaConVite);
        return;
    }
    if (GameObject* go = gameOver_.get()) go->setActive(true);
    invoke("rinascita", kRinascitaSenzaVite);
}

// Reached from update and from the delayed calls of controlloMorte. With no lives left tempoMorte
// is not cleared, so update keeps calling it each frame and relies on fineGioco to act once.
void GestoreDanno::rinascita() {
    if (vite <= 0) {
        fineGioco();
        return;
    }
    tempoMorte = 0;
    energia = energiaMassima;
    GeneratoreElementi::istanziaParticellare("Portale", sottoLaCamera(-2), 1);
    Gestore* g = gestore();
    GameObject* cam = camera_.get();
    auto* movimento = cam ? cam->getComponent<CameraMovement>() : nullptr;
    // Once the boss has appeared, the respawn leaves the camera stopped.
    if (movimento && !(g && g->bossApparso)) movimento->Riparti(kPassoCamera, false);
    mostraNave(true);
    spegniSparo();
    transform().setPosition(sottoLaCamera(0));
    durataCountdown = 0;
    if (Text* t = testoDi(countdown_.get())) t->text.clear();
    if (GameObject* m = musica_.get())
        if (auto* seq = m->getComponent<PellowSequencerLoops>()) seq->suonaBrano("", true, true);
    if (auto* anim = getComponent<ApplicaAnimazione>()) {
        anim->Riproduci("Assolvenza", false, false);
    } else {
        // Without the fade-in nothing would give the ship back: do its last step now.
        Log::error("GestoreDanno: \"" + gameObject().name() + "\" has no ApplicaAnimazione for \"Assolvenza\"");
        Riprendi();
    }
}

void GestoreDanno::Riprendi() {
    InputManager* in = input();
    if (in) in->trascinamentoBloccato = false;
    if (auto* corpo = getComponent<Rigidbody2D>()) corpo->setSimulated(true);
    if (auto* dati = getComponent<DatiModelloAstronave>()) dati->distanzaAvanti = kDistanzaAvantiRipresa;
    if (Transform* f = transform().find("Fiamma")) f->gameObject().setActive(true);
    invulnerabilita = durataInvulnerabilita;
    if (GameObject* p = pollice_.get()) {
        p->transform().setPosition(transform().position());
        // If the ship is a child of the thumb, moving the thumb has just carried the ship along.
        // With the ship at x 0 and the thumb at x 2, the move takes the ship to -2; a local
        // position of zero brings it back onto the thumb at 0.
        if (transform().parent() == &p->transform()) transform().setLocalPosition({0, 0, 0});
    }
    if (in) in->avanzamento = 0;
    if (auto* armi = getComponentInChildren<SparoGiocatore>(true)) armi->ripristina();
    gameObject().setLayer(kLayerGiocatore);
    if (ombra_) ombra_->setActive(true);
}

// ---- game over ----

void GestoreDanno::fineGioco() {
    // update keeps asking for this while the ship is dead with no lives; the flag lets the score
    // and the sign-in go through once.
    if (fineGiocoAvviato_) return;
    fineGiocoAvviato_ = true;
    const bool infinita = modalitaInfinita();
    if (infinita && salvataggi_) {
        Persistenti& p = salvataggi_->record;
        // Only a higher score is stored, so a score equal to the best causes no save.
        if (p.pianetaTemporaneo.UltimoPunteggioMaturato > p.MigliorePunteggioModInfinita) {
            p.MigliorePunteggioModInfinita = p.pianetaTemporaneo.UltimoPunteggioMaturato;
            salvataggi_->salva();
        }
    }
    const bool connesso = salvataggi_ && salvataggi_->record.LoggatoGplay;
    // Past this test connesso is true, which also proves that salvataggi_ is set for the read
    // below.
    if (!infinita || !connesso || DeviceInfo::isEditor()) {
        tornaAlMenu();
        return;
    }
    // A service that never answers must not leave "GameOver" on screen for ever.
    invoke("tornaAlMenu", attesaMassimaServizi);
    const std::int64_t punti = salvataggi_->record.pianetaTemporaneo.UltimoPunteggioMaturato;
    // The replies may come after the scene, and this component with it, is gone. Both callbacks
    // hold a Ref and test it before use, where a plain this would dangle.
    Ref<GestoreDanno> self(this);
    Services::playGames().authenticate([self, punti](bool ok) {
        if (!self) return;
        if (!ok) {
            self->tornaAlMenu();
            return;
        }
        const auto id = Services::settings().playGames.leaderboardId("endless");
        if (!id) {
            self->tornaAlMenu();
            return;
        }
        Services::playGames().reportScore(*id, punti, [self](bool) {
            if (self) self->tornaAlMenu();
        });
    });
}

void GestoreDanno::tornaAlMenu() {
    // The timeout and the service reply can both arrive here; whichever comes first loads the
    // scene and the other does nothing.
    if (menuRichiesto_) return;
    menuRichiesto_ = true;
    cancelInvoke("tornaAlMenu");
    if (!modalitaInfinita()) {
        SceneManager::loadScene("Start");
        return;
    }
    CaricamentoLivello::scenaDaCaricare = "inf-Liv";
    SceneManager::loadScene("Hangar");
}

// ---- helpers for other components ----

void GestoreDanno::abbassaOggettiConTag(std::string_view tag, float distanza) {
    for (GameObject* go : GameObject::findGameObjectsWithTag(tag)) {
        if (!go) continue;
        // A path follower would pull the object back to its path: moved with it switched off.
        auto* percorso = go->getComponent<SeguiPath>();
        if (percorso) percorso->setEnabled(false);
        Vec3 p = go->transform().position();
        p.y -= distanza;
        go->transform().setPosition(p);
        if (!percorso) continue;
        percorso->setEnabled(true);
        percorso->Reset();
    }
}

void GestoreDanno::distruggiCollezionabili(bool soloAttratti) {
    for (GameObject* go : GameObject::findGameObjectsWithTag("Collezionabile")) {
        auto* c = go ? go->getComponent<GestoreDannoCollez>() : nullptr;
        if (!c) {
            if (go)
                Log::error("GestoreDanno: \"" + go->name() +
                           "\" is tagged Collezionabile but has no GestoreDannoCollez");
            continue;
        }
        // With soloAttratti true, as morte asks, pick-ups not yet drawn to the ship survive the
        // death.
        if (!soloAttratti || c->inAttrazione) c->Die();
    }
}

// ---- won level ----

void GestoreDanno::aggiornaCollezionabili() {
    for (GameObject* go : GameObject::findGameObjectsWithTag("Collezionabile"))
        if (auto* c = go ? go->getComponent<GestoreDannoCollez>() : nullptr) c->Raccogli();
}

void GestoreDanno::avviaVerificaPeriodica() {
    invokeRepeating("verificaFineLivello", kVerificaPeriodo, kVerificaPeriodo);
}

// One pass each half second, in a fixed order: energy pick-ups are removed, then fruits and gems
// must be gone, then unused missiles are paid. With no missiles left to pay, the last stage waits
// for the Punto objects to go and then shows the message.
void GestoreDanno::verificaFineLivello() {
    for (GameObject* go : GameObject::findGameObjectsWithTag("Energia"))
        if (auto* c = go ? go->getComponent<GestoreDannoCollez>() : nullptr) c->Die();
    for (GameObject* go : GameObject::findGameObjectsWithTag("Collezionabile")) {
        auto* c = go ? go->getComponent<GestoreDannoCollez>() : nullptr;
        if (!c || !(c->frutto || c->gemma)) continue;
        // Big fruits do not fly to the ship: they are taken here; the others are on their way.
        if (text::contains(go->name(), "Big")) c->Die();
        // One fruit or gem is enough to end the pass, so three big fruits are taken in three
        // passes.
        return;
    }
    if (pagaMissiliRimasti()) return;
    if (!GameObject::findGameObjectsWithTag("Punto").empty()) return;
    cancelInvoke("verificaFineLivello");
    messaggioFineLivello();
}

// Every homing missile the player did not fire is worth points; the end message follows later.
bool GestoreDanno::pagaMissiliRimasti() {
    const MissiliARicerca* lanciatore = MissiliARicerca::diScena();
    const std::int32_t rimasti = lanciatore ? lanciatore->missiliDisponibili : 0;
    if (rimasti < 1) return false;
    // The repeat must stop here: missiliDisponibili is not lowered by the payment, so the next
    // pass would pay the same missiles again. Four missiles left give 1200 points.
    cancelInvoke("verificaFineLivello");
    const std::int32_t bonus = rimasti * kPuntiPerMissile;
    if (Score* s = Score::diScena()) s->aggiungiPunti(bonus);
    if (GameObject* t = tabellone_.get())
        if (auto* board = t->getComponent<UsaTabellone>())
            board->mostraMessaggio(
                Localization::instance().get("Livello.MissiliInutilizzati") + ":<br>+" + std::to_string(bonus) + "!", 0,
                false, true);
    invoke("messaggioFineLivello", kAttesaMessaggioMissili);
    return true;
}

void GestoreDanno::messaggioFineLivello() {
    if (GameObject* t = tabellone_.get()) {
        if (auto* anim = t->getComponent<Animator>()) {
            anim->stopPlayback();
            anim->setEnabled(false);
        }
        if (auto* board = t->getComponent<UsaTabellone>()) board->nascondiTesto();
    }
    if (GameObject* go = gameOver_.get()) {
        go->setActive(true);
        if (auto* colori = go->getComponent<RuotaColoriTesto>()) colori->setEnabled(true);
        if (Text* t = testoDi(go)) {
            t->text = Localization::instance().get("Msg.FineLivello");
            t->resizeTextForBestFit = true;
        }
    }
    invoke("chiudiLivello", kAttesaChiusura);
}

// Last step of a won level, 2 s after the message. The save object does the closing, so without
// one this call does nothing.
void GestoreDanno::chiudiLivello() {
    if (salvataggi_) salvataggi_->chiudiLivello();
}

}  // namespace zv
