// The damage side of a box (an inanimate obstacle on layer 13). Shots (a particle hit, or a trigger
// contact with layer 12 or 16) score `puntiColpo` and flash the box white for 0.3 s, but only while
// it still holds gifts and is level with the screen (its DistruggiSeVarcaConfini says so; without
// one the box counts as in view). A box with no gifts left shows "boxEmpty" and ignores hits; the
// gifts themselves are handed out by AnimaRegalino on the same object. `danno` is what the ship
// takes when it runs into the box.
//
// The element generator writes `regali`, `regaliIniziali` and `danno` from the map at each spawn;
// removal (layer 13 in UtilitaOggetti) calls `reimposta`, which shows "box" again.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "play/enemies/LuceLampo.hpp"

namespace zv {

class Collider2D;
class Material;
class MostraPuntoIngame;

class GestoreDannoInanimato : public Component {
public:
    static constexpr int kStrato = 13;
    static constexpr float kDurataFlash = 0.3f;

    std::int32_t puntiColpo = 5;  // per counted hit; 0 for none
    std::int32_t regali = 0;      // gifts left
    std::int32_t regaliIniziali = 0;
    std::int32_t danno = 0;
    bool flashAbilitato = true;

    bool flashAttivo = false;
    float timerFlash = 0;
    std::shared_ptr<Material> materialeNormale, materialeBianco;
    LuceLampo luce;  // the box's light as it was at start

    void reimposta();
    void svuota();
    void distruggi();

    void start() override;
    void update() override;
    void onParticleCollision(GameObject& altro) override;
    void onTriggerEnter2D(Collider2D& altro) override;

private:
    void colpo();
    bool inVista() const;
    void mostraSprite(const char* nome);
    void passoFlash();

    Ref<MostraPuntoIngame> punti_;
};

}  // namespace zv
