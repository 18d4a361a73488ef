// The simplest gun: while `abilitato`, every `intervallo` it moves one existing shot object
// (`oggettoColpo`, set on the template) to the muzzle, and plays its sound on its own cadence.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class AudioClip;
class AudioSource;

class SparoGiocatore : public Component {
public:
    bool abilitato = false;
    std::shared_ptr<AudioClip> suonoSparo;
    float volumeSuono = 0;
    float tempoSparo = 0;
    float tempoSuono = 0;
    Vec3 offsetSparo{0, 0.1f, 0};
    float intervallo = 0.25f;  // a power-up may change it
    float intervalloSuono = 0.05f;
    Ref<GameObject> oggettoColpo;
    Vec3 offsetRuotato{};

    // Called by the respawn step; this gun has nothing to restore.
    void ripristina() {}

    void start() override;
    void update() override;

private:
    Ref<AudioSource> sorgente_;
};

}  // namespace zv
