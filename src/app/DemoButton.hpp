// The demo button's answer to a press, bound by name ("pressed") in its onClick: the click sound as
// a one-shot on the scene's sound source ("OrigineAudioSuoni") and a label that counts the presses,
// so a window run both hears and sees that the press got through. Not used by the game's scenes.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {
class Text;
}

namespace zv::app {

class DemoButton : public Component {
public:
    std::shared_ptr<AudioClip> clickSound;  // played at `volume` (0..1)
    float volume = 1;
    Ref<Text> label;
    // The label after a press: "{0}" is the number of presses so far.
    std::string pressedText = "{0}";

    int presses = 0;

    void pressed();
};

}  // namespace zv::app
