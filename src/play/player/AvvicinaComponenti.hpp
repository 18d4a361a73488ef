// The slide-in of a ship part when it is switched on: the part starts `distanza` units from its home
// local position on its entry side (right or left first, then above, then below) and covers
// `rapidita` times the frame time of the remaining way each frame, slowing as it nears home, until it has
// arrived: its local coordinate on the entry axis matches home to two decimals (one decimal when
// it enters from below); a spinning part (enabled RuotaZ) then stops and takes back the rotation it
// had when the slide-in started. Home is captured at the first enable (again at every enable while
// it is (0, 0)).
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class AvvicinaComponenti : public Component {
public:
    bool daSopra = false;
    bool daSotto = false;
    bool daSinistra = false;
    bool daDestra = false;
    bool arrivato = false;
    Vec2 casa{};
    Vec3 partenza{};
    Quat rotazioneIniziale{};
    float distanza = 6;
    float rapidita = 3;
    Vec3 residuo{};

    void onEnable() override;
    void update() override;

private:
    bool aCasa() const;
    void arriva();
};

}  // namespace zv
