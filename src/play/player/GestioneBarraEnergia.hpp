// The energy bar "BarraEnergia" on the HUD canvas. Every change of the ship's energy goes through
// `modificaEnergia`: while the shield bar is shown with some fill it takes the change instead (the
// ship's energy stays full); otherwise the energy on "PlayerShip"'s `GestoreDanno` moves, never
// below 0 and never above `capacita` by a gain, and the fill moves by the change over `capacita`
// (it is not recomputed from the energy: an easy-difficulty energy above `capacita` shows as a full
// bar until the first loss). The bar is green, yellow or blinking red by its fill (BandeBarra).
//
// While the player is low it also drops energy pick-ups: every `intervalloControllo` seconds of
// game time, counted from the bar's start (not from the program's), a draw in the middle or low
// band may throw one "Energia" into the level, above the screen or, while the camera stops,
// inside it (never once the level is won).
#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "play/player/OggettoDiScena.hpp"

namespace zv {

class DatiModelloAstronave;
class Gestore;
class GestoreDanno;
class GestoreSalvataggi;
class Image;

class GestioneBarraEnergia : public Component {
public:
    // Set on the scene.
    Ref<Image> riempimento;
    Ref<GameObject> barraScudo;
    float capacita = 10;  // energy that fills the bar (the model switch writes it)
    Color coloreAlto{0, 1, 0, 1};
    Color coloreMedio{1, 0.92156863f, 0.015686275f, 1};
    Color coloreBasso{1, 0, 0, 1};
    std::int32_t probabilitaMedia = 0;  // per cent per check in the middle band
    std::int32_t probabilitaBassa = 0;  // per cent per check in the low band
    std::int32_t bonusProbabilitaFacile = 0;
    float intervalloControllo = 2;

    float prossimoControllo = 0;  // game-clock time of the next drop check
    float timerLampeggio = 0;
    float riempimentoAttuale = 1;

    void start() override;
    void update() override;

    // danno true: a loss of q; false: a gain of q.
    void modificaEnergia(bool danno, float q);
    // Full bar in the high colour (each death, power-ups, a change taken by the shield).
    void Reset();

    // The drop check due now, if any: true when its draw asks for an energy pick-up.
    bool controllaCaduta();

    // The bar of the scene's "BarraEnergia"; null, logged, when there is none.
    static GestioneBarraEnergia* diScena();

private:
    bool scudoAttivo() const;
    void lanciaEnergia();
    GestoreDanno* gestoreDanno();

    OggettoDiScena nave_{"GestioneBarraEnergia", "PlayerShip"};
    OggettoDiScena gameController_{"GestioneBarraEnergia", "GameController"};
    OggettoDiScena camera_{"GestioneBarraEnergia", "Main Camera"};
    std::shared_ptr<GestoreSalvataggi> salvataggi_;
};

}  // namespace zv
