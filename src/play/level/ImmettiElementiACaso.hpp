// Extra elements dropped into a level at random, beside the map's own records. Every `intervallo`
// seconds of game time a cycle shuffles `elementi` and offers each name in turn with a chance of
// `percentuale` in 100 (a draw of 0..99 at or below it passes, so 10 means 11 chances in 100; every
// draw reseeds from the millisecond clock, so the names of one cycle usually pass or fail
// together), spawning at most `massimoPerGiro` of them through the element generator's drop
// helpers: enemies above the screen from the enemy folder (`nemici`), large collectibles higher up
// (`grandi`), other collectibles just above the screen, or 4 units below its top while the camera
// stands still.
//
// `nonConCameraFerma` holds every name back while the camera stops or stands; `unoAllaVolta` holds
// back an enemy already in play (power-ups excepted), a power-up that is owned or already lying in
// the level, and a second "Pianetone" while one is in play.
//
// An interval of 0 or less, or no names, runs no cycle (the interval is logged once). Cycles run on
// the scaled frame time, so they stop while the game is paused.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class CameraMovement;
class Gestore;

class ImmettiElementiACaso : public Component {
public:
    std::vector<std::string> elementi;
    float intervallo = 10;
    float percentuale = 10;
    int massimoPerGiro = 0;
    bool nemici = false;
    bool grandi = false;
    bool nonConCameraFerma = false;
    bool unoAllaVolta = false;
    float tempo = 0;
    int contatore = 0;
    int ultimoTiro = 0;
    Ref<Gestore> gestore;

    // The main camera's scroll, shared by every spawner of the scene.
    static Ref<CameraMovement>& camera();

    // Shuffles in place after a reseed from the clock: entry i swaps with a random one from i on.
    static void mescola(std::vector<std::string>& lista);

    void start() override;
    void update() override;

private:
    void ciclo();
    bool trattenuto(const std::string& nome) const;
    void lancia(const std::string& nome) const;

    bool intervalloSegnalato_ = false;
};

}  // namespace zv
