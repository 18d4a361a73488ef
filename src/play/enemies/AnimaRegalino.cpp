/*
 * Turns a player's hit on a gift box into one rising gift. Both contact callbacks end in colpo,
 * which shares the count `regali` with the GestoreDannoInanimato on the same object and takes one
 * off per gift.
 */
#include "play/enemies/AnimaRegalino.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "play/enemies/GestoreDannoInanimato.hpp"
#include "play/level/GeneratoreElementi.hpp"

namespace zv {

namespace {
constexpr int kStratoSparo = 12, kStratoSparoFisso = 16;
}  // namespace

void AnimaRegalino::awake() {
    animatore_ = getComponent<Animator>();
}

void AnimaRegalino::onParticleCollision(GameObject& altro) {
    colpo(altro);
}

void AnimaRegalino::onTriggerEnter2D(Collider2D& altro) {
    const int strato = altro.gameObject().layer();
    if (strato == kStratoSparo || strato == kStratoSparoFisso) colpo(altro.gameObject());
}

void AnimaRegalino::colpo(const GameObject& altro) {
    auto* scatola = getComponent<GestoreDannoInanimato>();
    if (!scatola || scatola->regali <= 0 || altro.tag() != "ProiettilePlayer") return;
    Animator* a = animatore_.get();
    // Without an animator there is no animation to wait for, so each accepted hit gives a gift
    // until `regali` reaches 0.
    if (a && a->currentState(0).isName("Colpo")) return;
    if (a) a->play("Colpo", 0);
    const Vec3 p = transform().position();
    GeneratoreElementi::istanziaRegalino("Regalino", {p.x, p.y + kSopraScatola, p.z}, 1, "VersoAlto");
    --scatola->regali;
}

}  // namespace zv
