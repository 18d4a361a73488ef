// The slot machine on the panel's child "SlotMachine": three reels of two images each scroll the
// symbol list upward through a window (the line y = -7 of the panel's reel area), spin up while
// PLAY runs, brake on STOP and snap one symbol each into the window; a pair or a triple pays the
// symbol's points, and a triple of a power-up symbol also drops that power-up at the ship.
// Each play costs a coin and the coin's value from the level score (never below 0); a play with
// no coin left costs nothing. With the last coin spent the button offers EXIT.
//
// Everything runs on unscaled time: the game's time scale is 0 while the machine is open.
// At start it looks its objects up by name: "SlotMain" (its parent) and the panel's "ExitSmall",
// "A_1".."C_2", "Moneta1", "Moneta2", "Button", "PunteggioTab"; "Punteggio", "PlayerShip" and
// "CanvasScreen/BtnRotazioneImage" in the level. One that is missing is logged and the steps that
// need it are skipped; a machine without symbols never shows or pays one.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/FieldTraits.hpp"
#include "platform/core/Object.hpp"
#include "platform/render/Sprite.hpp"

namespace zv {

class GameObject;
class GestisciClick;
class Score;
class UsaTabellone;

class GestioneSlot : public Component {
public:
    // One symbol of the reels; its sprite's name identifies it.
    struct Elemento {
        std::shared_ptr<Sprite> sprite;
        std::string potenziamento;  // a power-up of the level's collectibles won with a triple; "" for none
        std::int32_t ambo = 0;      // points for a pair
        std::int32_t terno = 0;     // points for a triple
    };

    static constexpr float lineaFinestra = -7;  // the window's line, where a stopped symbol sits
    static constexpr float distanzaImmagini = 132;
    static constexpr float limiteAlto = 119;  // an image above this wraps to the bottom
    static constexpr float fondo = -132;
    static constexpr float passoArresto = 2;  // a braking reel at or below this step may stop
    static constexpr std::array<float, 3> xRulli{-109, 2, 118};
    static constexpr std::array<const char*, 6> nomiImmagini{"A_1", "A_2", "B_1", "B_2", "C_1", "C_2"};

    std::vector<Elemento> simboli;  // set on the panel, in reel order
    std::int32_t monete = 0;
    std::int32_t valoreMoneta = 2000;
    float velocitaMax1 = 800, velocitaMax2 = 1100, velocitaMax3 = 1300;  // local units per second
    float velocita1 = 0, velocita2 = 0, velocita3 = 0;                   // local units per frame; 0 stopped
    float accelerazione = 10;  // per second, rewritten every spinning frame from `rampaLenta`
    bool rampaLenta = false;
    float frenata = 10;  // per second
    bool inRotazione = false;
    bool inFrenata = false;
    std::array<std::string, 3> risultati;  // symbol names in the order the reels stopped
    std::string simboloAmbo, simboloTerno;
    bool premioPotenziamento = false;

    // Found at start. Reel images in the order A_1, A_2, B_1, B_2, C_1, C_2: reel i has the
    // images 2i (the first) and 2i + 1 (the second).
    std::array<Ref<GameObject>, 6> immagini;
    Ref<GameObject> moneta1, moneta2, pannello, uscitaPiccola, nave, bottoneRotazione;
    Ref<GestisciClick> pulsante;
    Ref<UsaTabellone> tabellone;
    Ref<Score> score;

    void start() override;
    void update() override;

    // Bound on the panel to the main button; runs before the button's own handler.
    void premiPulsante();
    void inserisciMoneta();
    // The machine as it first opened: reels, board, coins (3 when none are left), tilt toggle.
    void Reset();
    // Reel `rullo` (0..2) stops once one of its images lies just below the window line.
    void fermaRullo(int rullo);
    // Wraps the image of the pair that rose above the top to the bottom with the next symbol.
    void riciclaSimbolo(GameObject& a, GameObject& b);
    // `immagine` takes the symbol after the one `precedente` shows.
    void simboloSuccessivo(GameObject& immagine, const GameObject& precedente);
    void registraRisultato(std::string_view nome);
    // The points the results pay (a triple of a power-up symbol also drops it and shows the prize).
    std::int32_t valutaCombinazione();
    void pagaVincita();
    // Power-up symbols take the sprite of their pick-up's template.
    void caricaSpritePremi();

    float& velocita(int rullo);
    float velocitaMax(int rullo) const;

private:
    void muoviRullo(int rullo);
    void mostraSimbolo(GameObject& immagine, std::int32_t indice);
    void posizionaRulli();
    void mostraMonete();
    void impostaValori();
    void assegnaPremio(const Elemento& simbolo, std::int32_t punti);
    const Elemento* simboloDi(std::string_view nome) const;
    GameObject* figlioPannello(std::string_view nome) const;
};

// {"sprite": "sprites/Ciliegie", "potenziamento": "", "ambo": 500, "terno": 5000}: any subset.
template <>
struct FieldTraits<GestioneSlot::Elemento> {
    static void read(GestioneSlot::Elemento& v, const Json& j, LoadContext& ctx);
    static Json write(const GestioneSlot::Elemento& v);
    static void remap(GestioneSlot::Elemento&, const RemapTable&) {}
};

}  // namespace zv
