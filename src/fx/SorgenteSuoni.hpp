// The scene's sound-effect source: the AudioSource of "OrigineAudioSuoni" (active objects only),
// through which every effect plays as a one-shot. Null when the scene has none.
#pragma once

namespace zv {

class AudioSource;

AudioSource* sorgenteSuoni();

}  // namespace zv
