// Registers the audio component types and the loaders of clips (.wav) and of the mixer (.json).
#pragma once

namespace zv {
void registerAudioTypes();
}
