// The results screen ("Risultati"): judges the planet just played, or shows again a stored result.
//
// The record's `RiproponiRisultati` picks the mode. Live (false): the figures come from the
// temporary result the level filled; the malus for lives lost and the stars are applied, the
// figures count up, the stars follow one by one, the result replaces the planet's stored one only
// when its score is strictly higher (then the level's running total becomes `PunteggioMaster`),
// and the running total goes to the leaderboard of the current difficulty when the player is
// signed in. Re-show (true, from the planet list): the stored result of planet `Livellooo` is
// shown at once; nothing is computed, stored or reported.
//
// The scene provides "GameController" with its persistence holder, "OrigineAudioSuoni", a
// "Canvas" with "LivInfinitoAttivato", "ButtonRigioca", "ButtonProxPianeta", "LuceButton1",
// "LuceButton2", "AllStars", "Raggi", "Stelle"/"Stella1..3" (each with an Image and a child
// "Luce"), the texts "DurataLivello", "PunteggioTotale", "PunteggioLivello", "FruttiGustati",
// "PreziosiRaccolti", "Combos", "Giudizio", "Scritta", "VitePerse", "Malus", and a "ButtonEsci"
// anywhere. A missing object is logged at start and its part of the screen is left out.
// Timers run on scaled game time.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class AudioSource;
class GameObject;
class GestoreSalvataggi;
class Image;
class Persistenti;
class Text;

class GestisciRisultati : public Component {
public:
    // Set on the scene.
    std::int64_t malusPerVita = 10000;          // points taken per life lost
    std::shared_ptr<AudioClip> suonoConteggio;  // tick while the figures count up
    std::shared_ptr<AudioClip> suonoStella;     // each star as it appears

    // Found at start.
    Ref<AudioSource> sorgenteSuoni;
    std::shared_ptr<GestoreSalvataggi> salvataggi;

    std::int32_t stelleOttenute = 0;
    std::int32_t livelloSuccessivo = 0;
    bool conteggioAttivo = false;
    // Targets of the four counters and the values they have reached.
    std::int64_t totaleFinale = 0, livelloFinale = 0, fruttiFinali = 0, preziosiFinali = 0;
    std::int64_t totaleMostrato = 0, livelloMostrato = 0, fruttiMostrati = 0, preziosiMostrati = 0;
    // Seconds of game time gathered towards each counter's next step and the next tick.
    float attesaTotale = 0, attesaLivello = 0, attesaFrutti = 0, attesaPreziosi = 0;
    float attesaTick = 0;

    void start() override;
    // The count-up, while `conteggioAttivo`.
    void update() override;

    // Live only: malus on the level score and (for three lives at most) on the running total,
    // then the stars against the level's reference score.
    void calcolaStelle();
    // Live only: blank counters, then counting from the total before this level.
    void avviaConteggio();
    // The star sequence, by method name: stars at 0.3, 0.6, 0.9 s, rays 1.2 s, judgement 1.9 s,
    // all-stars panel 2.3 s.
    void programmaStelle();
    void mostraPrimaStella();
    void mostraSecondaStella();
    void mostraTerzaStella();
    void mostraRaggi();
    void mostraGiudizio();
    // The all-stars panel, once in the game's life (saved).
    void mostraTutteStelle();
    // Plays `clip` once on the sound source, when both are there and the source is enabled.
    void suonaClip(const std::shared_ptr<AudioClip>& clip, float volume);
    // Play Games answer to the sign-in: reports `PunteggioMaster` as it is now to the leaderboard
    // of the record's difficulty, whatever the answer.
    void inviaPunteggioClassifica(bool riuscito);

    // Button handlers.
    void rigioca();          // the same planet again through "Caricamento"
    void prossimoPianeta();  // the next planet through "Caricamento", remembered as last played
    void tornaAiLivelli();   // "Livelli"; closes the endless-mode notice first when it shows

    // The combos line of a result: "X3: 2 X5: 1 " style, "0" when there is none.
    static std::string rigaCombo(const Persistenti& p, bool salvato);
    // Stars for a level score against the reference: 3 at the reference, 2 down to 20% below it.
    static std::int32_t stellePer(std::int64_t punteggio, std::int64_t riferimento);
    // Level scene name of a planet number: 3 gives "03-Liv", 10 gives "10-Liv".
    static std::string scenaLivello(std::int32_t n);

private:
    bool riproponi() const;
    // The steps of start, in order.
    void caricaSalvataggi();  // the scene's record, loaded, or a fresh one
    void trovaOggetti();
    void bonusTutteStelle();  // live only: the all-stars bonus, until its panel has been shown
    void spegniStelleMancanti(bool salvato);
    void mostraSubitoStelle();  // re-show only: stars, rays and judgement without the sequence
    void scriviCifre(bool salvato);
    void chiediClassifica();  // live only: sign in, then report the running total
    void mostraBottoni();
    void memorizzaRisultato();  // live only
    void scrivi(const Ref<Text>& testo, const std::string& valore);
    void mostraStella(int i);
    // One counter's step: true when it stands at its target.
    bool avanza(std::int64_t& mostrato, std::int64_t finale, float& attesa, float passo, std::int64_t quanto,
                const Ref<Text>& testo, const char* chiave, bool punteggio);

    Ref<GameObject> pannelloInfinito, bottoneRigioca, bottoneProssimo, luceBottone1, luceBottone2;
    Ref<GameObject> tutteStelle, raggi;
    Ref<GameObject> stelle[3], luciStelle[3];
    Ref<Text> durataLivello, punteggioTotale, punteggioLivello, fruttiGustati, preziosiRaccolti;
    Ref<Text> combos, giudizio, scritta, vitePerse, malus;
};

}  // namespace zv
