// Off-screen removal by side, on every gameplay object that can leave the screen. Each frame it
// tests its object's sprite against the camera's screen (top edge lowered by `margineAlto`):
// - level with the screen (neither wholly above nor below): `inVista`, nothing removed, even when
//   it has left at a side;
// - otherwise, when it has left at a side it is switched for: an enemy shot (layer 14) or a
//   collectible (19) is removed;
// - otherwise, when it has left at the top or bottom it is switched for: removed by its layer
//   (enemies 9 and 22 die silently, shots 12, 14, 23 and 25, boxes 13 and collectibles 19 go back
//   to the pool); other layers stay.
#pragma once
#include "platform/core/Component.hpp"
#include "state/screen/ControlloConfiniSchermo.hpp"

namespace zv {

class DistruggiSeVarcaConfini : public Component {
public:
    bool esceInAlto = false;
    bool esceInBasso = false;
    bool esceADestra = false;
    bool esceASinistra = false;
    float margineAlto = 0;
    bool inVista = false;  // the object is level with the screen (read by the box's hit routine)
    ControlloConfiniSchermo controllo;

    void start() override;
    void update() override;

private:
    void rimuoviUscitoDiLato();
    void rimuoviPerStrato();
};

}  // namespace zv
