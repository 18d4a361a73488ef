/*
 * Shared helpers for gun sound timing and muzzle placement.
 */
#include "play/weapons/DotazioneCannone.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

void suonaACadenza(float& tempoSuono, float intervalloSuono, const Ref<AudioSource>& sorgente,
                   const std::shared_ptr<AudioClip>& clip, float volume) {
    if (tempoSuono > 0) return;
    // Restarted even when no sound can play. The countdown itself is left to the caller.
    tempoSuono = intervalloSuono;
    AudioSource* s = sorgente.get();
    if (s && s->enabled() && clip) s->playOneShot(clip, volume);
}

Vec3 offsetGirato(const Transform& cannone, Vec3 offset) {
    // Applies rotation alone; the gun's position is not added.
    return cannone.rotation() * offset;
}

}  // namespace zv
