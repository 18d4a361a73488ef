// What the guns share: the layer on which a ship part lies as a pick-up (no gun fires there), the
// sound cadence that plays a gun's clip at most once per interval.
#pragma once
#include <memory>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class AudioClip;
class AudioSource;
class Transform;

constexpr int kStratoParteRaccoglibile = 20;

// When `tempoSuono` has run out: restarts it at `intervalloSuono` and, when the source is enabled and
// a clip is set, plays the clip once at `volume`.
void suonaACadenza(float& tempoSuono, float intervalloSuono, const Ref<AudioSource>& sorgente,
                   const std::shared_ptr<AudioClip>& clip, float volume);

// The muzzle offset turned by the gun's rotation.
Vec3 offsetGirato(const Transform& cannone, Vec3 offset);

}  // namespace zv
