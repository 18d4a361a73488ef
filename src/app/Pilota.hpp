// The headless pilot behind --bot: it plays the game the way a player would, through the input
// system's per-frame script hook, and keeps a tally of what it saw.
//
// It knows the screens only by what they show: on the cover, the menu, the planet list and the
// closing screen it taps the first visible button of a short list of names, 30 frames after the
// screen came and again every 90 frames while it stays; in a level scene (a name ending in "-Liv")
// it presses on the thumb marker (the object tagged "Immortale") on the first frame and never lifts
// the finger. While holding it slides the finger,
// at most kPassoDito world units a frame, so that the ship ("PlayerShip", else the marker) sits
// low under the lowest enemy in view (under an energy pick-up in view, while there is one). It
// weighs each spot it could go to (a column of the view, at one of three heights) against what
// would come near the ship on its way there over the next moments: enemy bullets, enemies and boxes
// (names starting "Scatola"), each a collider's box going on at the pace it went at the last frame.
// When the marker is not under the finger (dragging still blocked, say) it slides back onto it.
//
// When the inventory bar shows the homing-missile icon with missiles on it ("+N"), enemies are in
// view and no missile is in flight, it lifts the finger (the level pauses), taps up to N of the
// enemies it sees, lowest first, one frame down and one up each, and grabs the thumb again; then it
// waits a while before the next round.
//
// The tally counts, from one frame to the next: enemies (tag "Nemici") that came into play, player
// shots (tag "ProiettilePlayer") that came into play, homing missiles (tag "Missile") that came
// into play, enemies that vanished inside the view (not
// off its bottom edge) and collectibles (tags "Collezionabile", "Energia") that vanished beside the
// ship, the bricks (names containing "Mattoncino") that came into play, and the times the slot
// machine's panel "SlotMain" came up and went. While that panel is up the pilot lifts its finger and
// plays the machine: it presses the panel's "Button" whenever it reads PLAY or STOP and, once it
// reads EXIT, leaves and waits for the panel to go. While bricks stand and a
// ball ("Pallina" in its name) falls towards the ship, it keeps the ship under the lowest such ball
// so that the paddle sends it back. Score and lives are read off the HUD texts "Punteggio" and
// "Vite". It also counts the camera's wraps (a drop of more than one view height from one frame to
// the next in the same scene, as when the endless level starts its next section) and the live
// objects of the last look (every active object but the map's tiles). It holds no game rule:
// nothing here reads a component of the game. The level map's tiles are scenery it skips.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {
class Engine;
class InputSystem;
}  // namespace zv

namespace zv::app {

class Pilota {
public:
    struct Conteggi {
        long spawned = 0, shots = 0, kills = 0, pickups = 0, missiles = 0, wraps = 0, bricks = 0;
        long slotAperte = 0, slotChiuse = 0;  // times the slot panel "SlotMain" was seen opening / closing
    };

    static constexpr float kPassoDito = 0.12f;      // world units a frame the finger may slide
    static constexpr float kMargineBottoni = 1.0f;  // world units at each side where it taps no enemy
    static constexpr int kPausaTraSalve = 600;      // frames between two rounds of missile targets

    // Plays a pilot on the engine's input system from the next frame on; null without one. With
    // `schiva` off it never dodges: it only chases the lowest enemy (or an energy pick-up in view),
    // bullets, rams and boxes ignored.
    static std::shared_ptr<Pilota> installa(Engine& engine, bool schiva = true);

    // One frame of play: look, then act. Called by the input system at the start of a frame.
    void passo(InputSystem& input);
    // Counts what the last frame left on screen (the run's end, after the last frame).
    void osserva();

    const Conteggi& conteggi() const { return conteggi_; }
    bool ditoGiu() const { return ditoGiu_; }
    // Active objects in the last look, the map's tiles left out.
    long vivi() const { return vivi_; }
    // "bot: scene=… frame=… camera_y=… score=… lives=… spawned=… shots=… kills=… pickups=… missiles=… wraps=…
    // live=… bricks=… levels=… slot=E/L"
    std::string riepilogo() const;

private:
    struct Visto {
        Ref<GameObject> oggetto;
        Vec3 posizione;
        Vec3 precedente;  // where it was before it last moved
        Vec2 centro;      // a threat's collider box: centre relative to `posizione`, half size
        Vec2 mezzo;
    };
    // Looked up by identity only: every choice walks the look's lists, in the scene's own order, so
    // what the pilot does never follows where objects happen to sit in memory.
    using Elenco = std::map<const void*, Visto>;
    // What counts an object that left play: the tally and the test of where it was last seen.
    struct Uscita {
        long* conta = nullptr;
        bool (Pilota::*vale)(Vec3) const = nullptr;
    };

    // What one look at the active objects of the scene finds.
    struct Sguardo {
        std::vector<GameObject*> nemici, spari, collezionabili, proiettili, missili, mattoncini, palline, scatole;
        GameObject* pollice = nullptr;  // the first object tagged "Immortale"
        GameObject* nave = nullptr;     // the first object named "PlayerShip"
    };

    void guarda();
    void contaGiri();
    void guardaSotto(GameObject& go);
    void naviga(InputSystem& input);
    void pilota(InputSystem& input);
    void tocca(InputSystem& input, GameObject& pulsante);
    // True when it lifted the finger to close the missile tutorial panel.
    bool chiudiTutorial(InputSystem& input);
    // True when it answered "no" to the quit question (or lifted its finger to do so).
    bool rinunciaAllUscita(InputSystem& input);
    // True when it lifted the finger to mark missile targets, or taps one of them this frame.
    bool marcaBersagli(InputSystem& input);
    bool inVista(Vec3 p) const;
    // True while the slot machine's panel is up: the pilot plays it instead of steering.
    bool giocaSlot(InputSystem& input);
    Vec2 meta(Vec3 nave) const;
    // While a bricks wall stands: the x of the lowest ball falling towards the paddle, if any.
    std::optional<float> pallinaDaParare(Vec3 nave) const;
    // What may hit the ship over the next moments: a box moving at its last speed.
    struct Minaccia {
        Vec2 centro, mezzo, passo;  // passo: world units a frame
    };
    void raccogliMinacce();
    // How close the ship comes to being hit on its way from where it is to `meta` over the next
    // moments, every threat going on as it goes now; 0 when it stays clear of them all.
    float rischio(Vec2 nave, Vec2 meta) const;
    std::optional<float> energiaDaPrendere(Vec3 nave) const;
    void aggiorna(Elenco& elenco, const std::vector<GameObject*>& visti, long* comparsi, Uscita uscita);
    bool uccisoInVista(Vec3 p) const;
    bool raccoltoDallaNave(Vec3 p) const;

    std::string scena_;
    int fotogrammiInScena_ = 0;
    bool ditoGiu_ = false;     // held in a level
    bool tapInCorso_ = false;  // a menu tap waits for its release
    bool schiva_ = true;       // weighs bullets and rams when it picks its column
    bool slotVista_ = false;   // the slot panel was up at the last look
    bool uscitaSlot_ = false;  // EXIT pressed: the panel is leaving, its button is not pressed again
    Vec2 dito_;                // pointer, screen pixels
    Conteggi conteggi_;
    std::string livelliGiocati_;  // the level scenes played, in order, joined by "+"
    Sguardo sguardo_;
    Elenco nemici_, spari_, collezionabili_, missili_, mattoncini_, palline_, proiettili_, scatole_;
    std::vector<Minaccia> minacce_;
    Vec2 mezzoNave_{0.3f, 0.3f};  // half size of the ship's collider box
    Vec2 passoCamera_;            // how far the camera moved at the last frame
    std::vector<Ref<GameObject>> daMarcare_;  // enemies still to tap in this round
    bool marcando_ = false;
    int prossimaSalva_ = 0;         // frame in the scene from which the next round may start
    Vec3 centroVista_, metaVista_;  // camera view of the last look: centre, half size
    Vec3 naveVista_;
    long vivi_ = 0;
    std::string scenaVista_;  // the scene of the last camera height seen
    std::optional<float> altezzaVista_;
};

}  // namespace zv::app
