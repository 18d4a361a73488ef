// The gift-giving side of a box, beside its GestoreDannoInanimato: a player shot ("ProiettilePlayer",
// by trigger contact on layer 12 or 16, or by particle hit) plays "Colpo" and sends up one gift
// ("Regalino", 0.35 above the box) while the box still holds some. Hits that land while "Colpo" is
// playing give nothing, so a stream of shots gets one gift per animation.
//
// Place it after GestoreDannoInanimato on the object, so the hit that takes the last gift still scores.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class Animator;
class Collider2D;

class AnimaRegalino : public Component {
public:
    static constexpr float kSopraScatola = 0.35f;

    void awake() override;
    void onParticleCollision(GameObject& altro) override;
    void onTriggerEnter2D(Collider2D& altro) override;

private:
    void colpo(const GameObject& altro);

    Ref<Animator> animatore_;
};

}  // namespace zv
