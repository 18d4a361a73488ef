// Centre facing of the player ship: while the thumb is dragged, the thumb input calls guardaCentro()
// each frame, which turns the ship about z so that its up axis points at the centre of the screen.
// With `limitaAngolo` the turn is 0 while the ship is within 1.62 world units of the screen centre's
// x (a central column) and at most 10 degrees either way elsewhere. With `rotazioneAttiva` off the
// call only takes any tilt about z away.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class Camera;

class GuardaCentro : public Component {
public:
    static constexpr float kZonaMorta = 1.62f;   // half width of the central column, world units
    static constexpr float kAngoloMassimo = 10;  // degrees

    Vec3 centro{};                 // the screen centre in world units (working value)
    bool rotazioneAttiva = false;  // set on the ship template and by the HUD rotation button
    bool limitaAngolo = false;
    Vec3 direzione{};  // towards the centre, normalised (working value)
    float angolo = 0;  // degrees, the last target angle: 0 straight up, positive to the left
    Ref<Camera> camera;

    void guardaCentro();

    void start() override;

private:
    void raddrizza();
    float limita(float a) const;
};

}  // namespace zv
