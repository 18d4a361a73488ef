// The HUD's tilt toggle ("BtnRotazioneImage"): a click switches the ship's tilt toward the screen
// centre (its GuardaCentro) on or off, and the button's image shows `spriteAttivo` while it is on and
// `spriteSpento` while it is off. Which look it shows at level start is the template's.
//
// Start: the ship is the child "PlayerShip" of "Pollice", the click handler goes on the Button of
// the same object, the dialog panel is the child "ModalPanel" of "CanvasScreen". A missing ship,
// button or image is logged and the click then changes only what is there.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/render/Sprite.hpp"

namespace zv {

class BtnRotazion : public Component {
public:
    Ref<GameObject> nave;
    std::shared_ptr<Sprite> spriteAttivo;  // set on the button
    std::shared_ptr<Sprite> spriteSpento;  // set on the button
    Ref<GameObject> pannelloDialogo;

    void start() override;

    // On → off: `spriteSpento`, tilt off and the ship straightened; off → on: `spriteAttivo`, tilt on.
    void commuta();

private:
    bool mostraAttivo() const;
    void imposta(bool attivo);
};

}  // namespace zv
