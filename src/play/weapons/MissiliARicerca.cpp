/*
 * Turns marked enemies into volleys of homing missiles and keeps the HUD markers in step with the
 * marks. Marks are appended to `bersagli`; `update` runs a flight timer and a launch check, so
 * `lancia` takes the list as it stands and `fineSalvo` drops the entries it covered. Because later
 * marks go to the back, the launched ones are the first `bersagliLanciati_` entries, a rule that
 * removal must keep. Markers hold no link to their targets: they are found by position, and their
 * number text is the only record of their count.
 */
#include "play/weapons/MissiliARicerca.hpp"

#include <algorithm>
#include <cstdio>

#include "fx/SorgenteSuoni.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "play/enemies/GuardaPlayer.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/enemies/ScalaTempoLivello.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

namespace {

constexpr float kIntervalloControllo = 0.25f;
constexpr float kScartoLancio = 0.23f;
constexpr float kRitardoPerMissile = 0.05f;
// Equals a distance of 0.01: offsets of 0.006 on both axes give 0.000072 and match, 0.008 on both
// give 0.000128 and do not.
constexpr float kStessoPunto = 0.0001f;  // squared world distance: a marker sits on the tapped point
constexpr const char* kTagMissile = "Missile";

Image* immagine(GameObject& mirino) {
    return mirino.getComponent<Image>();
}

Text* numero(GameObject& mirino) {
    Transform* t = mirino.transform().find("numTarget");
    return t ? t->gameObject().getComponent<Text>() : nullptr;
}

// The enabled image is the sole in-use flag, so showing and hiding a marker must go through it; a
// marker without an image never counts as in use.
bool inUso(GameObject& mirino) {
    Image* img = immagine(mirino);
    return img && img->enabled();
}

int numeroDi(GameObject& mirino) {
    Text* t = numero(mirino);
    int n = 1;
    if (t && std::sscanf(t->text.c_str(), "%d", &n) != 1) n = 1;
    return n;
}

void scriviNumero(GameObject& mirino, int n) {
    if (Text* t = numero(mirino)) t->text = std::to_string(n);
}

void nascondi(GameObject& mirino) {
    if (auto* anim = mirino.getComponent<Animator>()) anim->stopPlayback();
    if (Text* t = numero(mirino)) t->setEnabled(false);
    if (Image* img = immagine(mirino)) img->setEnabled(false);
}

void mostra(GameObject& mirino, Vec3 schermo) {
    if (Image* img = immagine(mirino)) img->setEnabled(true);
    if (Text* t = numero(mirino)) t->setEnabled(true);
    mirino.transform().setPosition(schermo);
    if (auto* anim = mirino.getComponent<Animator>()) anim->play("pulsa");
}

GameObject* bersaglioDi(const GameObject& missile) {
    const auto* g = missile.getComponent<GuardaPlayer>();
    return g ? g->bersaglio.get() : nullptr;
}

}  // namespace

MissiliARicerca* MissiliARicerca::diScena() {
    GameObject* pollice = GameObject::find("Pollice");
    Transform* t = pollice ? pollice->transform().find("PlayerShip/Componenti/MissiliARicerca1") : nullptr;
    return t ? t->gameObject().getComponent<MissiliARicerca>() : nullptr;
}

void MissiliARicerca::start() {
    slotMirini_ = static_cast<std::size_t>(std::clamp(missiliDisponibili, 0, kMaxMirini));
    mirini.assign(slotMirini_, Ref<GameObject>{});
    gestore_ = gestoreDelLivello();
    bersagli.clear();
    modelloMissile = Resources::load<GameObject>("Prefabbricati/Spari/" + nomeMissile);
    if (Gestore* g = gestore_.get()) nave_ = g->astronave;
    if (!nave_) nave_ = GameObject::find("PlayerShip");
}

// The slots take the HUD markers in order the first time one is needed: the HUD may be built after
// this part started.
void MissiliARicerca::preparaMirini() {
    // A filled first slot means the lookup is done; while it is empty, each marker update tries
    // again.
    if (mirini.empty() || mirini.front()) return;
    GameObject* canvas = GameObject::find("CanvasScreen");
    if (!canvas) {
        Log::error("MissiliARicerca: no \"CanvasScreen\" for the target markers");
        return;
    }
    for (std::size_t i = 0; i < mirini.size(); ++i) {
        // Index 0 gives "target01", index 9 gives "target10".
        const std::string nome = (i + 1 < 10 ? "target0" : "target") + std::to_string(i + 1);
        Transform* t = canvas->transform().find(nome);
        if (!t) {
            Log::error("MissiliARicerca: no marker \"" + nome + "\" under \"CanvasScreen\"");
            return;
        }
        mirini[i] = &t->gameObject();
    }
}

void MissiliARicerca::aggiungiBersaglio(GameObject* bersaglio) {
    if (!bersaglio || static_cast<std::int32_t>(bersagli.size()) >= missiliDisponibili) return;
    aggiornaMirino(bersaglio->transform().position(), "aggiungi");
    bersagli.emplace_back(bersaglio);
}

void MissiliARicerca::rimuoviBersaglio(GameObject* bersaglio) {
    if (!bersaglio) return;
    auto it =
        std::find_if(bersagli.begin(), bersagli.end(), [&](const Ref<GameObject>& b) { return b.get() == bersaglio; });
    if (it == bersagli.end()) return;
    aggiornaMirino(bersaglio->transform().position(), "togli");
    // A salvo in flight forgets its own targets at its end: one taken off from among them leaves
    // one fewer to forget.
    if (salvoInVolo && static_cast<std::size_t>(it - bersagli.begin()) < bersagliLanciati_) --bersagliLanciati_;
    // Erased last, since the index test above needs the iterator. With A and B launched and C
    // marked later, removing B lowers the count from 2 to 1, so the salvo's end drops A and keeps
    // C.
    bersagli.erase(it);
}

GameObject* MissiliARicerca::mirinoSu(Vec3 posizione) {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    for (const Ref<GameObject>& slot : mirini) {
        GameObject* m = slot.get();
        if (!m || !inUso(*m)) continue;
        // The marker is drawn on the screen: compare in the plane of the play field.
        const Vec3 punto = cam->screenToWorldPoint(m->transform().position());
        const float dx = punto.x - posizione.x, dy = punto.y - posizione.y;
        if (dx * dx + dy * dy < kStessoPunto) return m;
    }
    return nullptr;
}

void MissiliARicerca::aggiornaMirino(Vec3 posizione, const std::string& azione) {
    preparaMirini();
    const bool aggiungi = azione == "aggiungi";
    // Searched first, so that a second mark on the same point raises the number there instead of
    // taking another slot.
    if (GameObject* m = mirinoSu(posizione)) {
        const int n = numeroDi(*m);
        if (aggiungi)
            scriviNumero(*m, n + 1);
        else if (n <= 1)
            nascondi(*m);
        else
            scriviNumero(*m, n - 1);
        return;
    }
    if (!aggiungi) return;
    const Camera* cam = Camera::main();
    if (!cam) return;
    for (const Ref<GameObject>& slot : mirini)
        if (GameObject* m = slot.get(); m && !inUso(*m)) {
            mostra(*m, cam->worldToScreenPoint(posizione));
            return;
        }
}

// The offsets follow the world axes, not the ship's rotation. With the ship at (2, -3), missile 0
// leaves from (1.77, -3), missile 3 from (2.23, -3.23), and from index 4 on they leave from the
// ship's own position.
Vec3 MissiliARicerca::posizioneLancio(int i, Vec3 nave) {
    switch (i) {
        case 0:
            return nave + Vec3{-kScartoLancio, 0, 0};
        case 1:
            return nave + Vec3{kScartoLancio, 0, 0};
        case 2:
            return nave + Vec3{-kScartoLancio, -kScartoLancio, 0};
        case 3:
            return nave + Vec3{kScartoLancio, -kScartoLancio, 0};
        default:
            return nave;
    }
}

void MissiliARicerca::nascondiMirini() {
    for (const Ref<GameObject>& slot : mirini) {
        GameObject* m = slot.get();
        if (!m || !inUso(*m)) continue;
        // Reset before hiding: `mostra` writes no number, so a marker reused with its old count
        // would start too high.
        scriviNumero(*m, 1);
        nascondi(*m);
    }
}

void MissiliARicerca::svuotaBersagli() {
    bersagli.clear();
    bersagliLanciati_ = 0;
}

// Missiles are found by tag, not through `salvo`. `bersagli` is left as it is, and with the count
// back to 0 its entries are treated as waiting: a caller that wants no new launch must empty the
// list too.
void MissiliARicerca::distruggiMissili() {
    for (GameObject* missile : GameObject::findGameObjectsWithTag(kTagMissile)) {
        if (auto* g = missile->getComponent<GuardaPlayer>()) g->togliSegno();
        if (auto* d = missile->getComponent<GestoreDannoSparo>()) d->bersaglio.reset();
        UtilitaOggetti::DistruggiOggetto(missile, false, false);
    }
    salvo.clear();
    salvoInVolo = false;
    bersagliLanciati_ = 0;
}

bool MissiliARicerca::bersaglioCondiviso(const GameObject& missile) {
    const GameObject* inseguito = bersaglioDi(missile);
    if (!inseguito) return false;
    int inseguitori = 0;
    // The search can meet `missile` itself, so one match proves nothing; the second shows another
    // missile on the same target.
    for (GameObject* altro : GameObject::findGameObjectsWithTag(kTagMissile))
        if (bersaglioDi(*altro) == inseguito && ++inseguitori >= 2) return true;
    return false;
}

void MissiliARicerca::spendiMissile() {
    missiliDisponibili = std::max(missiliDisponibili - 1, 0);
}

void MissiliARicerca::update() {
    const Gestore* g = gestore_.get();
    const bool inPausa = g ? g->inPausa() : Time::timeScale() == 0;
    if (!inPausa && salvoInVolo) {
        tempoSalvo += Time::deltaTime();
        if (tempoSalvo >= durataSalvo) {
            tempoSalvo = 0;
            // Ending the salvo ahead of the launch check lets waiting targets be launched at in
            // this same frame if the check is due.
            fineSalvo();
        }
    }
    attesaControllo -= Time::deltaTime();
    if (attesaControllo >= 0) return;
    attesaControllo = kIntervalloControllo;
    if (!inPausa && !bersagli.empty() && !salvoInVolo) lancia();
}

// The salvo's own targets are forgotten; those marked while it flew wait for the next one.
void MissiliARicerca::fineSalvo() {
    // The list must be cut before `distruggiMissili`, which sets the count to 0. With 3 launched
    // and 2 marked since, the first 3 go and 2 stay. The minimum keeps the erase inside a list
    // that has become shorter than the count.
    const std::size_t lanciati = std::min(bersagliLanciati_, bersagli.size());
    bersagli.erase(bersagli.begin(), bersagli.begin() + static_cast<std::ptrdiff_t>(lanciati));
    distruggiMissili();
}

void MissiliARicerca::lancia() {
    salvo.assign(static_cast<std::size_t>(std::max(missiliDisponibili, 0)), Ref<GameObject>{});
    // Set before the template check: a salvo that cannot launch still runs its time, so the error
    // is logged once per salvo and not at every check.
    salvoInVolo = true;
    bersagliLanciati_ = bersagli.size();
    if (AudioSource* s = sorgenteSuoni(); s && s->enabled() && suonoLancio) s->playOneShot(suonoLancio, volumeLancio);
    tempoSalvo = 0;
    GameObject* templ = modelloMissile.get();
    GameObject* nave = nave_.get();
    if (!templ || !nave) {
        Log::error("MissiliARicerca: no missile template or no ship; the salvo leaves empty");
        return;
    }
    const Vec3 origine = nave->transform().position();
    const Quat rotazione = nave->transform().rotation();
    for (std::size_t i = 0; i < bersagli.size() && i < salvo.size(); ++i) {
        // A target already removed from play (destroyed, or back in its pool) gets no missile.
        GameObject* bersaglio = bersagli[i].get();
        if (!bersaglio || !bersaglio->activeInHierarchy()) continue;
        const int indice = static_cast<int>(i);
        GameObject* missile = ObjectPoolSystem::Spawn(templ, posizioneLancio(indice, origine), rotazione);
        if (!missile) continue;
        salvo[i] = missile;
        if (auto* guida = missile->getComponent<GuardaPlayer>()) guida->impostaBersaglio(bersaglio);
        // While this is set, contacts with other objects cost the missile no hit points (see
        // `spendiPuntoVita`).
        if (auto* danno = missile->getComponent<GestoreDannoSparo>()) danno->bersaglio = bersaglio;
        if (auto* moto = missile->getComponent<MoveForward>()) {
            // The delay follows the list index, so missile 3 waits 0.15 s even if an earlier
            // target was skipped. The elapsed wait is zeroed because a pooled missile may carry
            // time over from an earlier flight.
            moto->ritardo = static_cast<float>(indice) * kRitardoPerMissile;
            moto->tempoAtteso = 0;
        }
    }
}

}  // namespace zv
