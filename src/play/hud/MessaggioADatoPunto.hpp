// Once the main camera has climbed to `altezza`, puts the level score and the localized
// "Livello.ContinuaCosi" on the message board (forced form), and again every 10 s of game time
// for as long as it lives (the camera only climbs).
#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;
class Score;
class UsaTabellone;

class MessaggioADatoPunto : public Component {
public:
    float altezza = 0;  // camera world y; set on the scene
    bool mostrato = false;

    // Found at start: "Main Camera", the board of "Tabellone", the counter of "Punteggio".
    Ref<GameObject> camera;
    Ref<UsaTabellone> tabellone;
    Ref<Score> score;

    void start() override;
    void update() override;
    // By its 10 s timer: ready to show again.
    void riarma() { mostrato = false; }
};

}  // namespace zv
