// A counter of particle hits on its object (which also carries a MostraPuntoIngame): every hit
// counts, and the first hit by the regular shot stream ("sparo_regolare") once 50 have been counted
// shows " Rage Bonus!" worth 1 point just below the screen's centre and starts counting again.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class Gestore;
class MostraPuntoIngame;

class CollisioneParticellaGenerico : public Component {
public:
    static constexpr float colpiPerBonus = 50;

    float colpi = 0;  // particle hits since the last bonus
    Ref<Gestore> gestore;
    Ref<MostraPuntoIngame> popup;

    void start() override;
    void onParticleCollision(GameObject& sorgente) override;
};

}  // namespace zv
