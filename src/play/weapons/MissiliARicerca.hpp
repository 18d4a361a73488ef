// The homing-missile launcher on the ship part "MissiliARicerca1" (under "Componenti" of the ship,
// switched on by the missile pick-up). Tapped enemies become targets (`bersagli`, one entry per
// missile, in marking order) and a numbered marker pulses on the HUD where each was tapped; every
// 0.25 s of game time, when targets wait, no salvo is in flight and the game is not paused, a salvo
// leaves: one missile per target, from four launch points beside the ship, each 0.05 s after the one
// before. A salvo lasts `durataSalvo`; then its missiles are removed and its targets forgotten.
//
// `missiliDisponibili` is both the stock and the most targets marked at once; the removal helper
// spends one for every missile that leaves play, and it never drops below 0. The markers are the
// HUD's "target01".."target10" under "CanvasScreen": as many as the stock held when the component
// started (never more than ten). With no marker slot a target is still kept, only not shown.
//
// Targets marked while a salvo is in flight wait for the next salvo: the salvo's end forgets only
// the targets it launched at. Pausing and the player's death (through Gestore::fermaMissili) clear
// every target and remove every missile at once.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class AudioClip;
class Gestore;

class MissiliARicerca : public Component {
public:
    static constexpr int kMaxMirini = 10;

    std::string nomeMissile = "Missile";  // under "Prefabbricati/Spari/"
    std::int32_t missiliDisponibili = 0;
    float durataSalvo = 4;
    std::vector<Ref<GameObject>> bersagli;
    bool salvoInVolo = false;
    std::vector<Ref<GameObject>> salvo;  // the salvo's missiles, one slot per missile held at launch
    Ref<GameObject> modelloMissile;
    std::vector<Ref<GameObject>> mirini;  // the marker slots
    float tempoSalvo = 0;
    float attesaControllo = 0.25f;
    std::shared_ptr<AudioClip> suonoLancio;
    float volumeLancio = 1;

    // The launcher of the scene's ship ("Pollice/PlayerShip/Componenti/MissiliARicerca1", active or
    // not); null in a scene without it.
    static MissiliARicerca* diScena();

    // A tap on `bersaglio`: one more missile on it, unless as many targets as missiles are marked.
    void aggiungiBersaglio(GameObject* bersaglio);
    // A drag from `bersaglio`: one missile fewer on it.
    void rimuoviBersaglio(GameObject* bersaglio);
    // Marker bookkeeping at the world point `posizione`: "aggiungi" opens or counts up a marker,
    // "togli" counts one down or hides it.
    void aggiornaMirino(Vec3 posizione, const std::string& azione);
    // Where missile `i` of a salvo leaves from, the ship being at `nave`.
    static Vec3 posizioneLancio(int i, Vec3 nave);
    // Every marker in use hidden with its number back to "1"; the targets stay marked.
    void nascondiMirini();
    void svuotaBersagli();
    // Every live missile removed (its target's marker off first) and the salvo over.
    void distruggiMissili();
    // True when at least two live missiles, `missile` included, chase the target `missile` chases.
    static bool bersaglioCondiviso(const GameObject& missile);
    // One missile fewer in stock (spent by a missile leaving play); never below 0.
    void spendiMissile();

    void start() override;
    void update() override;

private:
    void preparaMirini();
    GameObject* mirinoSu(Vec3 posizione);
    void lancia();
    void fineSalvo();

    Ref<GameObject> nave_;
    Ref<Gestore> gestore_;
    std::size_t bersagliLanciati_ = 0;  // entries of `bersagli` the salvo in flight was launched at
    std::size_t slotMirini_ = 0;        // marker slots, fixed by the stock at start
};

}  // namespace zv
