/*
 * Keeps two kinds of result: the level in progress collects in `pianetaTemporaneo`, and finished
 * ones sit in `PianetaDiGioco`, indexed by `Livellooo`. Readers choose between them with a flag,
 * and `salvaRisultatoPianeta` moves the first into the second. `Livellooo` therefore has to be
 * set, usually from the scene's name, before stored entries are read or written. Access to a
 * single entry by index goes through two checked lookups, so a bad index is logged instead of
 * reaching outside the list.
 */
#include "state/save/Persistenti.hpp"

#include <charconv>
#include <string>

#include "platform/core/Log.hpp"
#include "state/level/PunteggiRiferimentoLivelli.hpp"

namespace zv {
namespace {

// Outlives every call, so `voce` can return a reference to it for a bad index.
const Persistenti::Pianeta pianetaVuoto{};

// The counter of an n-combo, or null for a length that has none.
template <class P>
auto* contatoreCombo(P& p, std::int32_t n) {
    switch (n) {
        case 3:
            return &p.X3Combo;
        case 4:
            return &p.X4Combo;
        case 5:
            return &p.X5Combo;
        case 6:
            return &p.X6Combo;
        case 7:
            return &p.X7Combo;
        case 8:
            return &p.X8Combo;
        case 9:
            return &p.X9Combo;
        case 10:
            return &p.X10Combo;
        default:
            // The cast gives this branch the same pointer type as the others, which the deduced
            // return type requires; for a const planet that is a pointer to const.
            return static_cast<decltype(&p.X3Combo)>(nullptr);
    }
}

void segnalaIndice(std::int32_t i, std::size_t lunghezza, const char* azione) {
    Log::warning("Planet index " + std::to_string(i) + " is outside PianetaDiGioco (" + std::to_string(lunghezza) +
                 " entries): " + azione);
}

}  // namespace

Persistenti::Persistenti() : PianetaDiGioco(nuoviPianeti()) {}

std::vector<Persistenti::Pianeta> Persistenti::nuoviPianeti() {
    std::vector<Pianeta> pianeti(NumeroPianeti);
    // The first planet starts reachable; without it a new record would have no active entry.
    pianeti[0].Attivo = true;
    return pianeti;
}

const Persistenti::Pianeta& Persistenti::voce(std::int32_t i) const {
    // The sign is tested before the cast, since -1 as an unsigned size would be a huge number.
    if (i >= 0 && static_cast<std::size_t>(i) < PianetaDiGioco.size()) return PianetaDiGioco[i];
    segnalaIndice(i, PianetaDiGioco.size(), "read as an empty entry");
    return pianetaVuoto;
}

Persistenti::Pianeta* Persistenti::voceScrivibile(std::int32_t i) {
    if (i >= 0 && static_cast<std::size_t>(i) < PianetaDiGioco.size()) return &PianetaDiGioco[i];
    segnalaIndice(i, PianetaDiGioco.size(), "nothing written");
    return nullptr;
}

const Persistenti::Pianeta& Persistenti::risultato(bool salvato) const {
    return salvato ? voce(Livellooo) : pianetaTemporaneo;
}

void Persistenti::aggiungiVitaPersa() {
    ++pianetaTemporaneo.VitePerseInGioco;
}
void Persistenti::aggiungiFrutto() {
    ++pianetaTemporaneo.Frutti;
}
void Persistenti::aggiungiDiamante() {
    ++pianetaTemporaneo.Diamanti;
}

void Persistenti::aggiungiCombo(std::int32_t n) {
    if (auto* c = contatoreCombo(pianetaTemporaneo, n)) ++*c;
}

void Persistenti::impostaTempoConclusione(float secondi) {
    pianetaTemporaneo.TempoConclusioneLivello = secondi;
}
void Persistenti::impostaPunteggio(std::int64_t s) {
    pianetaTemporaneo.UltimoPunteggioMaturato = s;
}
void Persistenti::impostaMedaglie(std::int32_t n) {
    pianetaTemporaneo.Medaglie = n;
}

void Persistenti::impostaDifficoltaUsata(std::int32_t d) {
    // Goes straight to the stored entry, which `salvaRisultatoPianeta` overwrites whole. A
    // difficulty set before that call is replaced by the temporary result's.
    if (Pianeta* p = voceScrivibile(Livellooo)) p->difficoltaUsata = d;
}

std::int64_t Persistenti::punteggio(bool salvato) const {
    return risultato(salvato).UltimoPunteggioMaturato;
}
float Persistenti::tempoConclusione(bool salvato) const {
    return risultato(salvato).TempoConclusioneLivello;
}
std::int32_t Persistenti::medaglie(bool salvato) const {
    return risultato(salvato).Medaglie;
}
std::int32_t Persistenti::vitePerse(bool salvato) const {
    return risultato(salvato).VitePerseInGioco;
}
std::int32_t Persistenti::frutti(bool salvato) const {
    return risultato(salvato).Frutti;
}
std::int32_t Persistenti::diamanti(bool salvato) const {
    return risultato(salvato).Diamanti;
}

std::int32_t Persistenti::comboX(bool salvato, std::int32_t n) const {
    const auto* c = contatoreCombo(risultato(salvato), n);
    return c ? *c : 0;
}

std::int64_t Persistenti::punteggioPianeta(bool salvato, std::int32_t i) const {
    return salvato ? voce(i).UltimoPunteggioMaturato : pianetaTemporaneo.UltimoPunteggioMaturato;
}

std::int32_t Persistenti::medaglieDelPianeta(std::int32_t i) const {
    return voce(i).Medaglie;
}

std::int64_t Persistenti::punteggioMaster(bool) const {
    return PunteggiRiferimentoLivelli::Punteggio(Livellooo);
}

bool Persistenti::tutteStelle() const {
    // Starts at 1 because entry 0 carries no stars.
    for (std::int32_t i = 1; i < NumeroPianeti; ++i) {
        // The current level may not have been moved into the list yet, so its temporary stars
        // count too: with 2 stored and 3 just earned on level 4, level 4 passes. Fewer temporary
        // stars do no harm, as the stored ones are then checked.
        const bool fresche = i == Livellooo && pianetaTemporaneo.Medaglie >= 3;
        if (!fresche && voce(i).Medaglie < 3) return false;
    }
    return true;
}

bool Persistenti::tuttiGiocatiADifficolta(std::int32_t d) const {
    // Entries without a score are skipped as unplayed, so a new record gives true for any
    // difficulty.
    for (const Pianeta& p : PianetaDiGioco)
        if (p.UltimoPunteggioMaturato > 0 && p.difficoltaUsata != d) return false;
    return true;
}

std::int32_t Persistenti::livelloDaScena(std::string_view nomeScena) const {
    static constexpr std::string_view suffisso = "-Liv";
    if (nomeScena.find(suffisso) == std::string_view::npos) return livelloDiArrivo;
    std::string resto;
    // Cuts out each "-Liv" and keeps the other characters: "07-Liv" leaves "07".
    for (std::size_t pos = 0; pos < nomeScena.size();) {
        if (nomeScena.substr(pos, suffisso.size()) == suffisso) {
            pos += suffisso.size();
        } else {
            resto.push_back(nomeScena[pos++]);
        }
    }
    // Zeros go only when the text begins with one: "07" becomes "7", while "10" keeps its zero.
    // "00" ends up empty and takes the fallback below.
    if (!resto.empty() && resto.front() == '0') std::erase(resto, '0');
    std::int32_t numero = 0;
    const auto [fine, errore] = std::from_chars(resto.data(), resto.data() + resto.size(), numero);
    // Requires the number to use up the whole text, so "3b" is refused rather than read as 3.
    if (resto.empty() || errore != std::errc() || fine != resto.data() + resto.size()) {
        Log::error("Scene \"" + std::string(nomeScena) + "\" has no level number; using livelloDiArrivo " +
                   std::to_string(livelloDiArrivo));
        return livelloDiArrivo;
    }
    return numero;
}

Persistenti::ImpostazioniSviluppo Persistenti::sviluppo() const {
    if (!ModalitaDebug) return {};
    return {vaiAlBoss, mostraTuttiPianeti, partidaPos};
}

void Persistenti::aggiornaLivelloCorrente(std::string_view nomeScena) {
    // The number is not compared with the list's length: "25-Liv" sets 25, and the entry lookups
    // then log it and fall back to an empty entry.
    Livellooo = livelloDaScena(nomeScena);
}

void Persistenti::salvaRisultatoPianeta() {
    // On a bad index the temporary result is kept, not emptied. Otherwise all its fields are
    // copied, `Attivo` included, so anything meant for the stored entry alone must be set after
    // this call.
    if (Pianeta* p = voceScrivibile(Livellooo)) {
        *p = pianetaTemporaneo;
        pianetaTemporaneo = Pianeta{};
    }
}

void Persistenti::azzeraRisultatoTemporaneo() {
    Pianeta& t = pianetaTemporaneo;
    t.Frutti = t.Diamanti = 0;
    t.TempoConclusioneLivello = 0.0f;
    t.UltimoPunteggioMaturato = 0;
    t.difficoltaUsata = t.VitePerseInGioco = 0;
    // `contatoreCombo` has a counter for every length from 3 to 10, so the pointer is never null
    // here; widening the loop would break that.
    for (std::int32_t n = 3; n <= 10; ++n) *contatoreCombo(t, n) = 0;
    PunteggioMasterTemporaneo = 0;
}

void Persistenti::azzeraProgressi() {
    PianetaDiGioco = nuoviPianeti();
    pianetaTemporaneo = Pianeta{};
    PunteggioMaster = 0;
    PunteggioMasterTemporaneo = 0;
    Livellooo = 0;
    livelloDiArrivo = 0;
    cambiataDifficolta = false;
    // Becomes an empty string, not null, so it differs from a new record's value.
    UltimoLivelloGiocato = std::string();
}

void Persistenti::azzeraTutto() {
    // Volumes, language, font table and developer members are touched neither by this call nor by
    // the lines after it.
    azzeraProgressi();
    MigliorePunteggioModInfinita = 0;
    menuCompleto = false;
    cambiataDifficolta = false;
    TipoAvvio = 0;
    difficolta = 0;
    contatAvvioLivelli = 0;
    timeUltimoAds = DateTime{};
    RiproponiRisultati = true;
    PrimoAvvio = true;
    mostraRece = false;
}

const std::vector<Persistenti::Linguaggio>& Persistenti::tabellaFont() const {
    // Static, so the returned reference stays valid when the table is null. Otherwise the
    // reference points into the record and lasts only as long as its table.
    static const std::vector<Linguaggio> nessuna;
    return linguaggiEFont ? *linguaggiEFont : nessuna;
}

}  // namespace zv
