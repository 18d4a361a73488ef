/*
 * Each frame update checks the target, drops a missile whose target is parked at the origin, turns
 * a limited step toward the target and then applies the angle limits. start scales the speed
 * before Reset picks the default target and facing, and impostaBersaglio can replace that target
 * at any time.
 */
#include "play/enemies/GuardaPlayer.hpp"

#include <cmath>

#include "platform/core/Math.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/enemies/ScalaTempoLivello.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/weapons/MissiliARicerca.hpp"

namespace zv {

namespace {
constexpr float kOrigine = 1e-10f;  // squared distance that counts as the parking place
constexpr float kDirezioneNulla = 1e-5f;
// On the dot product of two rotations this is about 0.16 degrees apart; closer than that, the
// wanted rotation is taken exactly.
constexpr float kGiaAllineato = 0.999999f;

void segna(GameObject* nemico, bool acceso) {
    if (!nemico || nemico->layer() != UtilitaOggetti::layerNemico) return;
    if (auto* d = nemico->getComponent<GestoreDannoNemici>()) d->segnaBersaglio(acceso);
}
}  // namespace

void GuardaPlayer::start() {
    velocitaRotazione *= scalaTempoLivello(gestoreDelLivello());
    Reset();
}

// The previous target keeps its marker: togliSegno acts on the current bersaglio, so call it
// before changing target.
void GuardaPlayer::impostaBersaglio(GameObject* nuovo) {
    bersaglio = nuovo;
    if (gameObject().layer() != UtilitaOggetti::layerNemico && segnaBersagli) segna(nuovo, true);
}

void GuardaPlayer::togliSegno() {
    segna(bersaglio.get(), false);
}

void GuardaPlayer::Reset() {
    if (!bersaglio)
        if (Gestore* g = gestoreDelLivello()) bersaglio = g->astronave;
    Vec3 e = transform().eulerAngles();
    // repeat folds the angle first, so -180 also counts as already facing down.
    if (mantieniRotazione || math::approximately(math::repeat(e.z, 360), 180)) return;
    e.z = 180;
    transform().setEulerAngles(e);
}

void GuardaPlayer::update() {
    if (fermo) return;
    GameObject* b = bersaglio.get();
    if (!b) return;  // target gone: nothing to turn toward this frame
    if (missileSenzaBersaglio(*b)) return;
    ruotaVerso(b->transform().position());
    if (angoloMin != 0) limitaAngolo();
}

// The removal helper parks what it removes at the origin: a missile chasing it has lost its target.
// It goes back to the stock first, so that its removal, which spends one, costs nothing.
bool GuardaPlayer::missileSenzaBersaglio(const GameObject& b) {
    if (b.transform().position().sqrLength() >= kOrigine) return false;
    if (gameObject().name().find("Missile") == std::string::npos) return false;
    if (MissiliARicerca* lanciatore = MissiliARicerca::diScena()) ++lanciatore->missiliDisponibili;
    UtilitaOggetti::DistruggiOggetto(&gameObject(), false, false);
    return true;
}

void GuardaPlayer::ruotaVerso(Vec3 punto) {
    Vec3 d = punto - transform().position();
    const float lunghezza = d.length();
    d = lunghezza > kDirezioneNulla ? d / lunghezza : Vec3::zero();
    // The -90 makes the up axis the facing: a target straight above gives 90 - 90 = 0, one to the
    // right 0 - 90 = -90.
    const Quat voluta = Quat::euler(0, 0, std::atan2(d.y, d.x) * kRad2Deg - 90);
    const Quat attuale = transform().rotation();
    if (std::fabs(Quat::dot(attuale, voluta)) > kGiaAllineato) {
        transform().setRotation(voluta);
        return;
    }
    transform().setRotation(Quat::rotateTowards(attuale, voluta, velocitaRotazione * Time::deltaTime()));
}

// With limits 120 and 240, a z of -90 folds to 270 and is held at 240. The range cannot cross 0,
// so angoloMin must not exceed angoloMax.
void GuardaPlayer::limitaAngolo() {
    Vec3 e = transform().eulerAngles();
    const float z = math::repeat(e.z, 360);
    if (z < angoloMin)
        e.z = angoloMin;
    else if (z > angoloMax)
        e.z = angoloMax;
    else
        return;
    transform().setEulerAngles(e);
}

}  // namespace zv
