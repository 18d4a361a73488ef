// The one way the game changes scene with a fade: covers the screen with a colour, loads the scene
// at full cover and uncovers it over the new scene (see Fader).
#pragma once
#include <string>

#include "platform/core/Math.hpp"

namespace zv {

class AvviaDissolvenza {
public:
    // Creates a root object "Fader" in the live scene with a running Fader. Rates are per second of
    // scaled time (see Fader). Returns at once; the change happens over the following frames. The
    // name goes to the engine unchecked: one it refuses is logged and the cover lifts again.
    static void Dissolvi(const std::string& scena, Color colore, float velocitaEntrata, float velocitaUscita);
};

}  // namespace zv
