/*
 * Searches for the object by name on every call and keeps no pointer between calls.
 */
#include "fx/SorgenteSuoni.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

AudioSource* sorgenteSuoni() {
    GameObject* origine = GameObject::find("OrigineAudioSuoni");
    return origine ? origine->getComponent<AudioSource>() : nullptr;
}

}  // namespace zv
