// The combo manager on "GameController" (added by the level manager, its settings copied from the
// one on "Prefabbricati/Player/TempScripts"), and the watcher of the points the player earns.
//
// Combos: each collectible picked up is reported through `registraRaccolta`. The first counted
// pick-up after an evaluation opens a burst of its kind (the name without "(Clone)", cut at its
// first "_"); pick-ups of that kind are counted, others are lost for combos; 0.1 s of game time
// after the pick-up that scheduled it, the burst is evaluated and always closed. 3 to 10 pick-ups
// pay three times their points, show the kind's big picture ("…Big" template) on "FruttoneCombo",
// put "COMBO!" on the board, count the combo in the level result and report the achievements.
// A kind without a big template only goes without the picture.
//
// Every frame: when `Score.puntiSpeciali` reaches `sogliaCuoricini` within one hearts check the
// hearts shooter ("MandaCuoricini" under the main camera) is switched on; when `Score.puntiCombo`
// passes `sogliaSpeciale` a special big fruit of the level may drop from above the screen.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;
class Gestore;
class GestoreSalvataggi;
class Score;
class Transform;
class UsaTabellone;

// The burst in progress: its kind (empty when none is open), and the game time and the points of
// each counted pick-up, in order.
struct SequenzaCombo {
    std::string nome;
    std::vector<float> tempi;
    std::vector<std::int32_t> punti;
};

class GestoreComboESpeciali : public Component {
public:
    static constexpr float ritardoValutazione = 0.1f;
    static constexpr int minimoCombo = 3;
    static constexpr int massimoCombo = 10;

    SequenzaCombo sequenza;

    // Settings (code defaults; the TempScripts template may replace them).
    std::int64_t sogliaSpeciale = 10000;
    float probabilitaSpeciale = 25;     // compared with a draw of 0..99
    std::int32_t periodoSpeciale = 10;  // frames between special-fruit checks
    std::int32_t sogliaCuoricini = 100;
    float periodoCuoricini = 1;  // frames between hearts checks
    std::vector<std::string> specialiDisponibili;
    std::int32_t energiaRestituita = 0;  // read by the gun modules
    std::string obiettivoCombo5, obiettivoCombo7, obiettivoCombo10;

    // Found at start.
    Ref<GameObject> lanciaCuori;
    Ref<GameObject> fruttoneCombo;
    Ref<UsaTabellone> tabellone;
    Ref<Score> score;
    std::shared_ptr<GestoreSalvataggi> salvataggi;
    Ref<Gestore> gestore;
    Ref<GameObject> canvasMondo;

    void start() override;
    void update() override;

    // A collectible was picked up: only layer-19 objects with a pick-up handler count.
    void registraRaccolta(GameObject* oggetto);
    void aggiungiAllaCombo(std::string_view nome, std::int32_t punti);
    // The evaluation (by timer only).
    void controllaCombo();
    // The kind's big picture on "FruttoneCombo"; nothing once the level is won or without a template.
    void mostraFruttoneCombo(const std::string& tipo);

    // The kind of a pick-up's object name: without "(Clone)", cut before its first "_".
    static std::string tipoDi(std::string_view nome);
    // The board text of a combo of n pick-ups paying `bonus`.
    static std::string testoCombo(const std::string& tipo, int n, std::int32_t bonus);
    // The localized name of a kind (the banana's text for any kind not listed).
    static std::string nomeLocalizzato(const std::string& tipo);

    // The manager on the scene's "GameController", or null.
    static GestoreComboESpeciali* diScena();

private:
    void trovaOggetti();
    void raccogliSpeciali();
    void paga(int n);
    void riportaObiettivo(int n);
    void controllaCuoricini();
    void controllaSpeciale();
    void lanciaSpeciale(const std::string& nome);
    void chiudiSequenza();
};

}  // namespace zv
