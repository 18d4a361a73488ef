// The slot machine's main button "Button": its label (PLAY, STOP, EXIT or empty while it waits), its
// look, and the wait after PLAY before STOP is offered. The machine's own action on the button runs
// first on each click (bound on the panel); `premuto`, attached here at start, runs after it and
// reads the label as the machine left it.
//
// Start: the Button on this object, its child text (made bold) and the Image of its child "Wait";
// one that is missing is logged and the steps that need it are skipped.
// Everything runs on unscaled time: the game stands still while the machine is open.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "platform/render/Sprite.hpp"

namespace zv {

class Button;
class Image;
class Text;

class GestisciClick : public Component {
public:
    static constexpr float attesaIniziale = 2;  // seconds; STOP comes once `attesa` is below 1

    Ref<Button> bottone;
    Ref<Text> etichetta;
    Ref<Image> immagineAttesa;
    std::shared_ptr<Sprite> spritePlay;  // set on the button: the look for PLAY
    std::shared_ptr<Sprite> spriteStop;  // set on the button: the look for STOP and EXIT
    bool inAttesa = false;
    float attesa = attesaIniziale;

    void start() override;
    void update() override;

    // The button's own click handler: STOP and PLAY make it wait blank, EXIT turns it back to PLAY.
    void premuto();
    // Shows `testo`, hides "Wait" and takes the look of PLAY or of STOP / EXIT (others keep theirs).
    void impostaEtichetta(std::string_view testo);
    // Ready for the next play: interactable, PLAY, the wait clock full again.
    void riabilita();
    void impostaInterattivo(bool attivo);
    // The label as it reads now ("" without a text).
    std::string testoEtichetta() const;

private:
    void mostraAttesa(bool visibile);
};

}  // namespace zv
