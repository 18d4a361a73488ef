// The save record: every user setting, the progress per planet, one-time flags, the font table
// per language and the result of the level in progress. A plain value; the save manager owns the
// current one and writes it after every change (nothing here saves). Members appear in the
// order the save file stores them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/DateTime.hpp"

namespace zv {

class Persistenti {
public:
    // Length given to `PianetaDiGioco` whenever it is created; not stored.
    static constexpr std::int32_t NumeroPianeti = 11;

    // One planet's (level's) result.
    struct Pianeta {
        bool Attivo = false;                   // reached by finishing a level
        float TempoConclusioneLivello = 0.0f;  // seconds of game time from scene load to level end
        std::int64_t UltimoPunteggioMaturato = 0;
        std::int32_t Medaglie = 0;  // stars, 0 to 3
        std::int32_t VitePerseInGioco = 0;
        std::int32_t X3Combo = 0;
        std::int32_t X4Combo = 0;
        std::int32_t X5Combo = 0;
        std::int32_t X6Combo = 0;
        std::int32_t X7Combo = 0;
        std::int32_t X8Combo = 0;
        std::int32_t X9Combo = 0;
        std::int32_t X10Combo = 0;
        std::int32_t Frutti = 0;
        std::int32_t Diamanti = 0;
        std::int32_t difficoltaUsata = 0;  // 0 medium, 1 easy, 2 hard
        bool operator==(const Pianeta&) const = default;
    };

    // Font and sizes for one language; the *Alternativo sizes apply to texts marked alternative.
    struct Linguaggio {
        std::optional<std::string> lingua;  // language name as it heads the sheets' column
        std::optional<std::string> font;    // resource name under "Fonts/"
        std::int32_t size = 0;
        float lineSpacing = 0.0f;
        std::int32_t minSize = 0;
        std::int32_t maxSize = 0;
        std::int32_t sizeAlternativo = 0;
        float lineSpacingAlternativo = 0.0f;
        std::int32_t minSizeAlternativo = 0;
        std::int32_t maxSizeAlternativo = 0;
        bool operator==(const Linguaggio&) const = default;
    };

    Persistenti();

    std::optional<std::string> versione;
    std::int32_t modelloAstronave = 0;
    std::int64_t MigliorePunteggioModInfinita = 0;
    std::int64_t PunteggioMaster = 0;
    std::int64_t PunteggioMasterTemporaneo = 0;
    std::int32_t Livellooo = 0;  // current planet: the index every entry accessor below uses
    std::int32_t livelloDiArrivo = 0;
    bool RiproponiRisultati = true;
    std::int32_t Lingua = 1000;  // 0..4, or 1000 to follow the system language
    float volumeSuoni = 0.7f;    // linear 0..1
    float volumeMusiche = 0.8f;
    float volumeSuoniSlider = 0.7f;
    float volumeMusicheSlider = 0.8f;
    bool attivaSuoni = true;
    bool attivaMusiche = true;
    bool nonMostrarePiuTutorialMissili = false;
    bool astronaveAvantiDito = false;
    std::int32_t TipoAvvio = 0;   // 0 normal, 1 last level played, 2 endless
    std::int32_t difficolta = 0;  // 0 medium, 1 easy, 2 hard
    std::optional<std::string> UltimoLivelloGiocato;
    bool ModalitaDebug = false;
    bool mostraTuttiPianeti = false;
    bool vaiAlBoss = false;
    float partidaPos = 0.0f;
    bool PrimoAvvio = true;
    bool LoggatoGplay = false;
    bool GplayGiaChiesto = false;
    bool TutteStelleGiaMostrato = false;
    bool FinaleGiaVisto = false;
    bool AdsAttivate = false;
    bool AdsAttivateAncheSePay = false;
    bool menuCompleto = false;
    bool cambiataDifficolta = false;
    std::int32_t contatAvvioLivelli = 0;
    DateTime timeUltimoAds;  // the minimum date (0 ticks) when never set
    bool mostraRece = false;
    // Null once a scene has removed the table (a null member in the save file); a new record has an
    // empty one.
    std::optional<std::vector<Linguaggio>> linguaggiEFont = std::vector<Linguaggio>{};
    Pianeta pianetaTemporaneo;            // the level in progress
    std::vector<Pianeta> PianetaDiGioco;  // entry n: level n; entry 0 only carries Attivo

    // Writers of the temporary result.
    void aggiungiVitaPersa();
    void aggiungiFrutto();
    void aggiungiDiamante();
    void aggiungiCombo(std::int32_t n);  // n 3..10; any other n does nothing
    void impostaTempoConclusione(float secondi);
    void impostaPunteggio(std::int64_t s);
    void impostaMedaglie(std::int32_t n);
    // Writes entry `Livellooo` (the stored one), not the temporary result.
    void impostaDifficoltaUsata(std::int32_t d);

    // `salvato` true reads entry `Livellooo`, false the temporary result. An index outside
    // `PianetaDiGioco` reads as an empty entry (logged); a write to one changes nothing (logged).
    std::int64_t punteggio(bool salvato) const;
    float tempoConclusione(bool salvato) const;
    std::int32_t medaglie(bool salvato) const;
    std::int32_t vitePerse(bool salvato) const;
    std::int32_t frutti(bool salvato) const;
    std::int32_t diamanti(bool salvato) const;
    std::int32_t comboX(bool salvato, std::int32_t n) const;  // 0 for n outside 3..10
    std::int64_t punteggioPianeta(bool salvato, std::int32_t i) const;
    std::int32_t medaglieDelPianeta(std::int32_t i) const;

    // The reference score of level `Livellooo` (the argument is not used).
    std::int64_t punteggioMaster(bool salvato) const;
    // Entries 1..NumeroPianeti-1 all at 3 stars or more, the current level counting with the
    // temporary result's stars.
    bool tutteStelle() const;
    // Every entry with a score above 0 was made at difficulty d.
    bool tuttiGiocatiADifficolta(std::int32_t d) const;
    // Level number of a scene: "01-Liv" gives 1, "10-Liv" 10; a scene without "-Liv" gives
    // `livelloDiArrivo`, as does (logged) a level scene name without a number.
    std::int32_t livelloDaScena(std::string_view nomeScena) const;
    void aggiornaLivelloCorrente(std::string_view nomeScena);

    // The developer settings as they take effect: all off (false, false, 0) unless `ModalitaDebug`
    // is set. Every reader goes through this, never through the raw members, so a record that
    // still carries developer settings from a debug session plays normally.
    struct ImpostazioniSviluppo {
        bool vaiAlBoss = false;
        bool mostraTuttiPianeti = false;
        float partidaPos = 0.0f;
    };
    ImpostazioniSviluppo sviluppo() const;

    // Moves the temporary result into entry `Livellooo` and empties it.
    void salvaRisultatoPianeta();
    // Level start: clears the temporary counters, score and time (not Attivo, not Medaglie).
    void azzeraRisultatoTemporaneo();
    // Forgets all progress; settings stay.
    void azzeraProgressi();
    // `azzeraProgressi` plus the endless best, menus, start mode, difficulty, counters and flags.
    void azzeraTutto();

    // The font records, none when the table is null.
    const std::vector<Linguaggio>& tabellaFont() const;

    bool operator==(const Persistenti&) const = default;

private:
    static std::vector<Pianeta> nuoviPianeti();
    const Pianeta& risultato(bool salvato) const;
    const Pianeta& voce(std::int32_t i) const;
    Pianeta* voceScrivibile(std::int32_t i);
};

// The language record's members under their file names, in file order, for whoever reads or
// writes them by name (the save file, the scenes' font tables). `R` may be const, or any record
// with the same members.
template <class R, class F>
void campiLinguaggio(R& l, F&& f) {
    f("lingua", l.lingua);
    f("font", l.font);
    f("size", l.size);
    f("lineSpacing", l.lineSpacing);
    f("minSize", l.minSize);
    f("maxSize", l.maxSize);
    f("sizeAlternativo", l.sizeAlternativo);
    f("lineSpacingAlternativo", l.lineSpacingAlternativo);
    f("minSizeAlternativo", l.minSizeAlternativo);
    f("maxSizeAlternativo", l.maxSizeAlternativo);
}

}  // namespace zv
