/*
 * Loads and saves the game record, and runs the language and level-end steps that depend on it.
 * carica tries the enciphered file, then where useful the plain one, and sets aside a file it
 * cannot read; writes go through salva, which first asks scritturaVietata. The flag `protetto_`
 * links the two: metteDaParte raises it when an unreadable file has to stay in place, and salva
 * then refuses until the next carica lowers it.
 */
#include "state/save/GestoreSalvataggi.hpp"

#include "state/save/LimitiPersistenti.hpp"
#include "state/scenes/AvviaDissolvenza.hpp"

#include <array>
#include <filesystem>
#include <utility>

#include "platform/core/Log.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/services/Services.hpp"

namespace zv {
namespace {

using Esito = SalvataggioFile::Esito;

constexpr std::int32_t seguiSistema = 1000;

// Codes in the order of `Lingua`.
constexpr std::array<std::string_view, 5> nomiLingue = {"English", "Italiano", "Español", "Deutsche", "Française"};

// The device's ISO language codes the game has a language for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> lingueDiSistema = {{
    {"de", "Deutsche"},
    {"en", "English"},
    {"fr", "Française"},
    {"it", "Italiano"},
    {"es", "Español"},
}};

// The device identifier keys the file. It is a secret: it goes to the save file layer only.
std::optional<std::string> chiaveDispositivo() {
    return Services::device().uniqueIdentifier();
}

}  // namespace

GestoreSalvataggi::GestoreSalvataggi() {
    SalvataggioFile::impostaCartellaApplicazione(cartella());
}

fs::Path GestoreSalvataggi::cartella() {
    return Services::device().dataFolder();
}

std::optional<std::string> GestoreSalvataggi::scritturaVietata() const {
    if (protetto_) return "it holds progress that could not be read, so it is kept as it is";
    if (!Services::device().identifierIsTemporary()) return std::nullopt;
    for (const auto& f : {SalvataggioFile::Percorso(nomeFile, cartella(), false),
                          SalvataggioFile::PercorsoDanneggiato(nomeFile, cartella(), false)}) {
        std::error_code ec;
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // file to protect.
        if (f && std::filesystem::exists(std::filesystem::symlink_status(*f, ec)))
            return "the device identifier is for this run only, and " + f->filename().string() +
                   " would no longer be readable";
    }
    return std::nullopt;
}

bool GestoreSalvataggi::salva() {
    if (const auto motivo = scritturaVietata()) {
        Log::warning("The save file " + nomeFile + " is not written: " + *motivo);
        return false;
    }
    const auto r = SalvataggioFile::Salva(nomeFile, record, cartella(), chiaveDispositivo(), false);
    // Input/output failures were logged by the file layer.
    if (!r.ok() && r.esito != Esito::ErroreIO) Log::warning(r.messaggio);
    return r.ok();
}

SalvataggioFile::RisultatoCarica GestoreSalvataggi::leggi(bool cifrato) {
    auto r = SalvataggioFile::Carica(nomeFile, cartella(), cifrato ? chiaveDispositivo() : std::nullopt, false);
    if (r.ok()) {
        // Only a successful read replaces the record; after a failure the values in memory stand.
        // The record is moved out of the result, so callers use just its outcome and message.
        record = std::move(*r.record);
        LimitiPersistenti::riportaNeiLimiti(record);
    }
    return r;
}

void GestoreSalvataggi::carica() {
    protetto_ = false;
    const auto r = leggi(true);
    // Stays true after a good read as well, so the save below writes the record back with its
    // limits applied, and one read from a plain file is written with the device key.
    bool scrivibile = true;
    if (r.esito == Esito::Illeggibile) {
        // The plain read would meet the same wall.
        scrivibile = metteDaParte(r.messaggio);
    } else if (!r.ok()) {
        if (r.esito != Esito::ErroreIO) Log::error(r.messaggio + " - Carico settaggi legacy");
        scrivibile = ripiegaSuLegacy();
    }
    if (scrivibile) salva();
}

bool GestoreSalvataggi::caricaLegacy() {
    return leggi(false).ok();
}

bool GestoreSalvataggi::ripiegaSuLegacy() {
    const auto r = leggi(false);
    if (r.ok() || r.esito == Esito::ErroreIO) return true;
    return metteDaParte(r.esito == Esito::Illeggibile ? r.messaggio
                                                      : "it can be read neither enciphered nor plain: " + r.messaggio);
}

bool GestoreSalvataggi::metteDaParte(const std::string& motivo) {
    // Without this device's own key the file may be perfectly sound: leave it for the next run.
    if (Services::device().identifierIsTemporary()) {
        Log::error("The save file " + nomeFile + " is not read (" + motivo +
                   "); the device identifier is for this run only, so the file is left in place and not written "
                   "over");
        protetto_ = true;
        return false;
    }
    const auto scarto = SalvataggioFile::ConservaDanneggiato(nomeFile, cartella(), false);
    if (!scarto.ok()) {
        Log::error("ERROR: the unreadable save file " + nomeFile + " cannot be set aside (" + scarto.messaggio +
                   "); it is left in place and not written over");
        protetto_ = true;
        return false;
    }
    Log::error("The save file " + nomeFile + " cannot be read (" + motivo + "); it is kept as " + nomeFile +
               ".bad and the settings in memory are saved");
    return true;
}

void GestoreSalvataggi::azzera() {
    // Done first because with a temporary device identifier scritturaVietata refuses to write
    // while the old file exists.
    cancellaFile();
    Persistenti& p = record;
    // Comes before the assignments below, which set starting values on top of the reset; in the
    // other order it could undo them.
    p.azzeraTutto();
    p.nonMostrarePiuTutorialMissili = false;
    p.PrimoAvvio = false;
    p.modelloAstronave = 0;
    p.attivaSuoni = p.attivaMusiche = true;
    p.volumeSuoni = 0.7f;
    p.volumeMusiche = 0.8f;
    p.volumeSuoniSlider = 0.7f;
    p.volumeMusicheSlider = 0.8f;
    p.GplayGiaChiesto = p.TutteStelleGiaMostrato = p.FinaleGiaVisto = p.AdsAttivate = false;
    salva();
}

void GestoreSalvataggi::cancellaFile() {
    std::string errore;
    if (!fs::removeFile(cartella() / nomeFile, &errore)) Log::info(errore);
}

bool GestoreSalvataggi::esisteFile() const {
    return SalvataggioFile::Esiste(nomeFile, cartella(), false);
}

std::string GestoreSalvataggi::nomeLingua(std::int32_t codice) {
    // Codes 1 to 4 pick their own name; 0, negatives and 5 or more give "English". The value 1000,
    // which follows the system language, is handled by applicaLingua before it gets here.
    if (codice < 1 || codice >= static_cast<std::int32_t>(nomiLingue.size())) return std::string(nomiLingue[0]);
    return std::string(nomiLingue[codice]);
}

std::int32_t GestoreSalvataggi::indiceLingua(std::string_view nome) {
    for (std::size_t i = 0; i < nomiLingue.size(); ++i)
        if (nomiLingue[i] == nome) return static_cast<std::int32_t>(i);
    return 0;
}

void GestoreSalvataggi::applicaLingua() {
    Localization& loc = Localization::instance();
    loc.ensureLoaded();
    if (record.Lingua != seguiSistema) {
        loc.setCurrentLanguage(nomeLingua(record.Lingua));
        return;
    }
    const std::string sistema = Services::device().systemLanguage();
    // When no code matches, the language already current in Localization stays. For "it" the name
    // is "Italiano", stored below as 1, so the next start takes the branch above.
    for (const auto& [codice, nome] : lingueDiSistema)
        if (codice == sistema) loc.setCurrentLanguage(nome);
    // From now on the detected language is the stored choice.
    record.Lingua = indiceLingua(loc.currentLanguage());
    salva();
}

void GestoreSalvataggi::cambiaLingua(std::string_view nome) {
    Localization::instance().setCurrentLanguage(nome);
}

void GestoreSalvataggi::ricaricaSeFontCambia(std::string_view vecchia, std::string_view nuova) {
    // A new name that contains the old one needs no reload, which covers the same language chosen
    // twice. The test is one-way: going from "English" to "English (UK)" returns here, while the
    // reverse goes on to the table.
    if (nuova.find(vecchia) != std::string_view::npos) return;
    for (const Persistenti::Linguaggio& l : record.tabellaFont()) {
        if (!l.lingua) continue;
        // An entry for either language is enough: labels may have to take up the new language's
        // font or drop the old one's.
        if (l.lingua->find(nuova) != std::string::npos || l.lingua->find(vecchia) != std::string::npos) {
            AvviaDissolvenza::Dissolvi("Start", Color{0, 0, 0, 1}, 4.0f, 0.5f);
            return;
        }
    }
}

void GestoreSalvataggi::chiudiLivello() {
    Persistenti& p = record;
    if (p.sviluppo().vaiAlBoss) {
        SceneManager::loadScene("Livelli");
        return;
    }
    const std::int32_t n = p.Livellooo;
    // Signed, so that `lunghezza - 1` is -1 for an empty list and the range test below fails; an
    // unsigned size would wrap. With 11 planets, n from 0 to 9 is marked and 10 is not.
    const auto lunghezza = static_cast<std::int32_t>(p.PianetaDiGioco.size());
    p.pianetaTemporaneo.Attivo = true;
    // The last planet unlocks nothing after it.
    if (n >= 0 && n < lunghezza - 1) {
        p.PianetaDiGioco[n].Attivo = true;
    } else if (n < 0) {
        Log::warning("Livellooo " + std::to_string(n) + " is not a planet; no planet is marked as reached");
    }
    salva();
    if (p.FinaleGiaVisto) {
        SceneManager::loadScene("Risultati");
        return;
    }
    // The ending shows only when the planets from index 1 on are active with a nonzero Medaglie.
    // Index 0 is not looked at, and the planet just played is skipped whatever its medals.
    for (std::int32_t i = 1; i < lunghezza; ++i) {
        if (i == n) continue;
        const Persistenti::Pianeta& e = p.PianetaDiGioco[i];
        if (!e.Attivo || e.Medaglie == 0) {
            SceneManager::loadScene("Risultati");
            return;
        }
    }
    // Saved before the scene changes, so later level ends take the "Risultati" branch above until
    // azzera clears the flag.
    p.FinaleGiaVisto = true;
    salva();
    SceneManager::loadScene("TheEnd");
}

}  // namespace zv
