/*
 * Spreads the off-screen test of shots over the instances through one static clock.
 */
#include "play/level/DistruggiSeVarcaConfini_Easy.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"
#include "state/screen/VisibilitaViewport.hpp"

namespace zv {

void DistruggiSeVarcaConfini_Easy::update() {
    tempoCondiviso += Time::deltaTime();
    if (tempoCondiviso < kIntervallo) return;
    // Reset before the layer test, so an instance on another layer uses up the turn too.
    tempoCondiviso = 0;
    const int strato = gameObject().layer();
    if ((strato != 12 && strato != 14) || VisibilitaViewport::OggettoVisibile(gameObject())) return;
    if (auto* sparo = getComponent<GestoreDannoSparo>()) sparo->Die();
}

}  // namespace zv
