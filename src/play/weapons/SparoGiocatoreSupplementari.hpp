// The pooled-shot gun of supplementary ship parts. While `abilitato`, every `intervallo` it spawns a
// shot at its muzzle (`latoBocca`, `altezzaBocca`). With `seguiCannone` the shot follows this gun: its
// MoveForward targets the object of this gun's name with this gun's `bloccaX`/`bloccaY`, and the shot
// is parented under that object (under the gun itself when no object has its name). Silent on
// layer 20; not gated by SparoAttivo.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class AudioClip;
class AudioSource;
class Gestore;

class SparoGiocatoreSupplementari : public Component {
public:
    bool abilitato = false;
    Ref<GameObject> modelloSparo;
    float altezzaBocca = 0;
    float latoBocca = 0;
    bool seguiCannone = false;
    bool bloccaX = false;
    bool bloccaY = false;
    std::shared_ptr<AudioClip> suonoSparo;
    float volumeSuono = 0;
    float tempoSparo = 0;
    float tempoSuono = 0;
    Vec3 offsetSparo{};  // (latoBocca, altezzaBocca, 0) from start on
    float intervallo = 0.25f;
    float intervalloSuono = 0.05f;
    Ref<GameObject> ultimoSparo;
    Vec3 offsetRuotato{};  // the muzzle turned by the gun, read by the shots that follow it

    void start() override;
    void update() override;

private:
    void spara();
    void seguiQuestoCannone(GameObject& sparo);

    Ref<AudioSource> sorgente_;
    Ref<Gestore> gestore_;
};

}  // namespace zv
