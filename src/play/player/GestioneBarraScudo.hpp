// The shield bar "BarraScudo" on the HUD canvas. Hidden and empty until a ship model or a power-up
// fills it; while it is shown with some fill, the energy bar hands it every change (see
// GestioneBarraEnergia) and a hit lowers the shield while the ship's energy stays full. The
// shield's capacity is the current model's `DatiModelloAstronave.capacitaScudo` on "PlayerShip".
#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class DatiModelloAstronave;
class GestoreDanno;
class Image;

class GestioneBarraScudo : public Component {
public:
    Ref<Image> riempimento;  // the fill image (set on the scene)
    Color coloreAlto{0, 1, 0, 1};
    Color coloreMedio{1, 0.92156863f, 0.015686275f, 1};
    Color coloreBasso{1, 0, 0, 1};
    float timerLampeggio = 0;

    // "PlayerShip"'s, found at first use.
    Ref<GestoreDanno> gestoreDanno;
    Ref<DatiModelloAstronave> datiModello;

    // Empty and hidden, unless a model already filled it in the frame the level was built (the
    // ship may start before the HUD does).
    void start() override;
    // The blink while the fill is low (an empty bar still shown blinks too).
    void update() override;

    // danno: the fill drops by q over the capacity and the ship's energy is put back to its
    // maximum; otherwise the fill rises. A capacity of 0 or less changes nothing.
    void modificaScudo(bool danno, float q);
    // Fill 0 in the high colour, and the bar hidden.
    void Reset();

private:
    bool trovaNave();
    bool modificato_ = false;
};

}  // namespace zv
