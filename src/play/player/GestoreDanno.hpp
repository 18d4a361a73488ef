// The player ship's damage handler, on "PlayerShip" under the thumb "Pollice": the ship's energy and
// the player's lives, damage from enemies (layers 9, 22), enemy shots (14) and boxes (13) through
// the energy bar, the death with its 3-2-1 countdown, the respawn at the portal with a spell of
// invulnerability, the game over back to the menu, and, once the level is won, the periodic check
// that closes it.
//
// Times are seconds of game time. A death with lives left: digit 3 just after 0.5 s, 2 at 1.5 s,
// 1 just after 2.5 s (the elapsed time rounded half to even), respawn at 3.5 s; the ship's fade-in
// "Assolvenza" then calls `Riprendi`, which gives control back and starts the invulnerability.
// Without lives: "GameOver" from the death on and the game over at 3.5 s. The game over runs once
// and leaves for the menu at most `attesaMassimaServizi` after it began, even when the leaderboard
// never answers.
//
// Looked up by name when first needed (objects the level builds after the ship may come later):
// "GameController", "Main Camera", "CanvasScreen" and its "GameOver", "Punteggio", "Tabellone",
// "Vite", "Countdown", "BarraEnergia", "OrigineAudioMusica", "PlayerShip_Shadow", and the ship's
// child "Fiamma". A missing one is logged once and its step skipped.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"
#include "play/player/OggettoDiScena.hpp"

namespace zv {

class Collider2D;
class Gestore;
class GestoreSalvataggi;
class InputManager;

class GestoreDanno : public Component {
public:
    // Set on the ship template.
    std::int32_t vite = 3;
    float bonusFacile = 0;     // energy added on the easy difficulty
    float malusDifficile = 0;  // energy taken on the hard difficulty
    float durataInvulnerabilita = 3;
    std::string effettoMorte = "Esplosione_stelle";
    std::shared_ptr<AudioClip> clip3, clip2, clip1;
    // How long the game over waits for the leaderboard before it leaves anyway.
    float attesaMassimaServizi = 5;

    float energia = 0;  // 0 or less: dead
    float energiaMassima = 0;
    float invulnerabilita = 0;         // no damage while above 0
    bool contaInvulnerabilita = true;  // the invulnerability runs down (off while paused)
    float tempoMorte = 0;
    float durataCountdown = 0;  // 3.5 from the death to the respawn, else 0
    float ultimoDanno = 0;

    void start() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& altro) override;
    void onTriggerStay2D(Collider2D& altro) override;

    // A contact forwarded by a child collider (or a separate ship body).
    void inoltraTrigger(Collider2D& altro);
    // End of the respawn: control, flame, invulnerability, the ship back on the thumb and layer 8.
    void Riprendi();
    void aggiornaTestoVite();
    // Lowers every object of the tag by `distanza` (the endless mode's wrap).
    void abbassaOggettiConTag(std::string_view tag, float distanza);
    // The won level's two steps (from the level-end service).
    void aggiornaCollezionabili();
    void avviaVerificaPeriodica();
    // A model's energy adjusted by difficulty (unchanged in the endless mode).
    float energiaPerDifficolta(float v);

    // By timer.
    void controlloMorte();
    void rinascita();
    void verificaFineLivello();
    void messaggioFineLivello();
    void chiudiLivello();
    void tornaAlMenu();

    bool giocoFinito() const { return fineGiocoAvviato_; }

private:
    Gestore* gestore();
    InputManager* input();
    void colpo(GameObject& altro);
    void passoCountdown();
    void mostraCifra(const char* cifra, const std::shared_ptr<AudioClip>& clip);
    void morte();
    void fineGioco();
    void avviaEnergia();
    void mostraNave(bool visibile);
    void spegniSparo();
    // Every collectible taken at once (only those flying to the ship, with `soloAttratti`).
    void distruggiCollezionabili(bool soloAttratti);
    // With homing missiles left: their bonus on the board and the end message 3 s later. False
    // (nothing done) with none left.
    bool pagaMissiliRimasti();
    bool modalitaInfinita();
    Vec3 sottoLaCamera(float z);

    OggettoDiScena gameController_{"GestoreDanno", "GameController"};
    OggettoDiScena camera_{"GestoreDanno", "Main Camera"};
    OggettoDiScena pollice_{"GestoreDanno", "Pollice"};
    OggettoDiScena gameOver_{"GestoreDanno", "CanvasScreen", "GameOver"};
    OggettoDiScena testoVite_{"GestoreDanno", "CanvasScreen", "Vite"};
    OggettoDiScena countdown_{"GestoreDanno", "CanvasScreen", "Countdown"};
    OggettoDiScena barraEnergia_{"GestoreDanno", "CanvasScreen", "BarraEnergia"};
    OggettoDiScena tabellone_{"GestoreDanno", "CanvasScreen", "Tabellone"};
    OggettoDiScena musica_{"GestoreDanno", "OrigineAudioMusica"};
    Ref<GameObject> ombra_;  // the shadow hidden at the death, shown again by Riprendi
    std::shared_ptr<GestoreSalvataggi> salvataggi_;
    bool fineGiocoAvviato_ = false;
    bool menuRichiesto_ = false;
};

}  // namespace zv
