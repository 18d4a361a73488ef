// The ship clamp on "PlayerShip": every frame (lateUpdate, after the thumb and the camera have moved)
// it keeps the ship inside the rectangle the scrolling camera shows and pushes the thumb "Pollice"
// along with it, tells the camera scroll whether the ship is near a side edge, and moves the HUD
// marker "Riferimento" (under "CanvasScreen"/"Orizzolo") to the ship's x.
//
// Sizes are measured from sprites (misuraSprite); before a model has set `oggettoSprite` both are 0
// and the clamp holds the ship's centre inside the rectangle. The model's forward distance and top
// margin are read from the ship's DatiModelloAstronave every frame.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "play/player/OggettoDiScena.hpp"
#include "state/screen/LimitiSchermo.hpp"

namespace zv {

class DatiModelloAstronave;
class GestoreSalvataggi;

class PlayerConfiniViewport : public Component {
public:
    static constexpr float kDistanzaBordo = 2.2f;  // world units from a side edge that count as near

    bool vicinoSinistra = false;  // read by the camera scroll's side drift
    bool vicinoDestra = false;
    Ref<GameObject> oggettoSprite;  // object whose sprite is measured as the ship
    Ref<GameObject> pollice;        // "Pollice", found at start
    Vec2 dimensioneAstronave{};     // world units
    Vec2 dimensionePollice{};
    LimitiSchermo limiti;
    Ref<GameObject> riferimento;  // HUD marker "Riferimento"
    Ref<DatiModelloAstronave> modello;
    float escursioneCamera = 0;  // how far the camera may drift sideways from x = 0 (world units)

    // Takes the ship's model data and measures ship and thumb (at start and after a model change).
    void misuraSprite();
    // The camera's scaled pixel rectangle, centred horizontally on the screen, in world units.
    static LimitiSchermo calcolaLimiti();
    // Maps the ship's x (-3.55 .. 3.55) to the HUD bar (-83.8 .. 83.8).
    void aggiornaRiferimento(float x);
    // The camera drift allowed for a screen of aspect ratio `aspetto` (width over height).
    static float escursionePerAspetto(float aspetto, float attuale);

    void start() override;
    void lateUpdate() override;

protected:
    // Set by the variant that has no save setting and always uses the ship-ahead bottom rule.
    bool sempreNaveAvanti_ = false;

private:
    // With a thumb, whether the bottom rule keeps the thumb on the edge with the ship ahead of it.
    bool bassoConNaveAvanti() const;
    void avvia();
    void bloccaAlto(Vec3& p, float h);
    void bloccaBasso(Vec3& p, float h);
    void bloccaLati(Vec3& p, float w);
    std::shared_ptr<GestoreSalvataggi> salvataggi_;
    OggettoDiScena riferimentoScena_;
};

}  // namespace zv
