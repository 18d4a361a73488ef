// The thumb input on "Pollice": the finger grabs and drags the thumb (the ship "PlayerShip" rides on
// it as a child, optionally slid ahead of the finger), the guns fire while it is dragged, lifting the
// finger stops them and, when the level asks, pauses the game. The arrow keys move the thumb too, and
// the thumb climbs with the scrolling camera. One per-frame step does all of it (see update()).
//
// Other components write the flags: the level manager, the death and respawn steps and the level-end
// lock block or unblock dragging (`trascinamentoBloccato`); the slot machine suspends the whole step
// (`inputSospeso`) and asks for a release without pause (`nonPausareAlRilascio`); the model switch
// writes `avanzamentoMassimo` and calls trovaOggettoSparo() once it has put the shot holder in place.
// Until then `oggettoSparo` is empty and no firing flag is touched.
//
// While the homing-missile part "MissiliARicerca1" is on and the thumb is not dragged, a short tap
// (the pointer moved at most 0.1 on each axis between press and release) on an enemy marks it as a
// missile target, and a longer move from an enemy takes one missile off it.
//
// Scene objects (the ship, the HUD panels and "MenuButton" under "CanvasScreen", the level manager,
// the camera scroll) are looked up when first needed; a missing one is logged once and its step is
// skipped.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "play/player/OggettoDiScena.hpp"

namespace zv {

class Collider2D;
class GestoreSalvataggi;

class InputManager : public Component {
public:
    bool nonPausareAlRilascio = false;  // the next release does not pause; cleared while the finger is down
    float velocitaTasti = 15;           // world units per second from the arrow keys
    float velocitaCamera = 1;           // the camera scroll's current speed, re-read every frame
    bool trascinando = false;
    float avanzamento = 0;  // current height of the ship above the thumb in the ship-ahead mode
    Ref<GameObject> oggettoPreso;
    Vec2 scartoPresa{};       // thumb position minus finger position at the grab
    float prossimoPasso = 0;  // game-clock time after which the next slide step may be taken
    float intervalloPasso = 0.01f;
    bool trascinamentoBloccato = false;
    float avanzamentoMassimo = 0;  // copy of the ship's DatiModelloAstronave.distanzaAvanti
    Ref<GameObject> oggettoSparo;  // the current ship's shot holder
    bool inputSospeso = false;
    Vec2 posizioneDito{};
    Vec2 puntoPuntatore{};  // pointer at the last press or release the target selection saw
    Vec2 puntoPressione{};  // pointer at the last press that hit a collider
    // What lay under that press, held until the release: a collider destroyed meanwhile is no hit.
    Ref<Collider2D> colpoPressione;

    // Points `oggettoSparo` at "OggettoSparo" under "PlayerShip" under this thumb (empty when absent).
    void trovaOggettoSparo();

    void start() override;
    void update() override;

private:
    GameObject* nave();
    bool astronaveAvanti() const;
    void muoviConTasti();
    void avanzaNave();
    void passoTrascinamento();
    void continuaTrascinamento();
    void provaPresa();
    void riprendiSeToccato();
    std::vector<GameObject*> sottoIlDito() const;  // what the finger's ray meets
    void passoRilascio();
    void pausaAlRilascio();
    void premiMenuConEsc();
    void seguiCamera();
    bool pannelloAperto();
    void impostaSparo(bool attivo);
    void selezioneBersagli();
    void selezione(GameObject& oggetto, bool cliccato);
    bool possiedeMissili();
    Vec2 puntoDito() const;

    Ref<GameObject> nave_;
    std::shared_ptr<GestoreSalvataggi> salvataggi_;
    OggettoDiScena menuButton_, modalPanel_, canvasAudio_, legenda_, fruttoneCombo_;
    OggettoDiScena gameController_, camera_, tavolaElementi_;
    Ref<GameObject> parteMissili_;
};

}  // namespace zv
