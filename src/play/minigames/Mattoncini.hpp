// The bricks wall of the bricks-and-ball minigame, on "GameController".
//
// avviaMuro builds a wall of `rows` x `cols` bricks from the pool, `gridSize` wide and high, centred
// on this object's x and resting above the given height; the row colours are taken in turn, row
// after row, wall after wall. Each brick is made whole again as it is placed (colour, size, sprite,
// animator), since a pooled brick comes back faded, broken or tinted white by its last death. A
// height builds once until the wall's points have been shown.
//
// The bricks' damage handler adds their points to `punteggioMattoni` and calls mattoneDistrutto;
// when the level's count reaches a whole wall the ship gets a life and the paddle is switched off.
// chiudiMattoncini (the paddle's end of the minigame) shows the wall's points on the board 1.5 s
// later, when there are any.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class Sprite;

class Mattoncini : public Component {
public:
    // Set on the scene.
    Ref<GameObject> modelloMattone;
    std::vector<Color> coloriRighe;
    std::int32_t rows = 4;
    std::int32_t cols = 8;
    Vec2 gridSize{5, 2};  // world units

    // Worked out when a wall is built.
    Vec2 gridOffset{};
    std::shared_ptr<Sprite> cellSprite;
    Vec2 dimensioneCella{};
    Vec2 scalaCella{};

    float altezzaMuro = 0;  // 0: no wall pending
    std::int32_t indiceColore = 0;
    std::int32_t mattoniDistrutti = 0;  // in the whole level
    float punteggioMattoni = 0;         // on the current wall

    Ref<GameObject> tabellone;
    Ref<GameObject> paletta;
    Ref<GameObject> nave;

    static constexpr float ritardoPunteggio = 1.5f;

    // The one on the active scene's "GameController", or null.
    static Mattoncini* diScena();

    void start() override;

    void avviaMuro(float y);
    void mattoneDistrutto();
    void chiudiMattoncini();
    void mostraPunteggioMattoni();

    // Where brick (riga, colonna) of the wall at `altezzaMuro` stands; valid once a wall is built.
    Vec3 posizioneMattone(int riga, int colonna) const;

private:
    void trova();
    void costruisciMuro();
    void rimettiAnuovo(GameObject& mattone, const Color& colore) const;
    void vitaBonus();
};

}  // namespace zv
