// Shared behaviour of the spinners that turn an object about one world axis at a constant speed
// drawn once at start (so switching one off and on resumes at the same speed).
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class RuotaAsse : public Component {
public:
    bool inverso = false;
    // Real frame time instead of game time: keeps spinning while the time scale is 0.
    bool tempoNonScalato = false;
    // Bounds of the speed draw, degrees per second, both ends included.
    float velocitaMin = 150;
    float velocitaMax = 150;
    // The speed drawn at start, degrees per second.
    float velocita = 0;

    void start() override;
    void update() override;

protected:
    // `asse`: the world axis to turn about (a unit vector).
    explicit RuotaAsse(Vec3 asse) : asse_(asse) {}

private:
    Vec3 asse_;
};

}  // namespace zv
