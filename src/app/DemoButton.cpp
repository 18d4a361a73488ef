#include "app/DemoButton.hpp"

#include "fx/SorgenteSuoni.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/ui/Text.hpp"

namespace zv::app {

void DemoButton::pressed() {
    ++presses;
    if (Text* t = label.get()) t->text = text::format(pressedText, presses);
    AudioSource* source = sorgenteSuoni();
    if (!source) {
        Log::warning("DemoButton on \"" + name() + "\": no sound source \"OrigineAudioSuoni\" for the click");
        return;
    }
    // A disabled source is the sound switch turned off: stay quiet, as the game's effects do.
    if (source->isActiveAndEnabled() && clickSound) source->playOneShot(clickSound, volume);
}

}  // namespace zv::app
