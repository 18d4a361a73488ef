// The save manager: owns the current save record and moves it to and from "dati.data" in the
// services' data folder, enciphered with the device identifier. Also turns the stored language
// code into the localization's current language and decides, at a level's end, which planet
// becomes reachable and which scene comes next.
//
// One manager per scene, made by that scene's holder (`DichiarazionePersistenti`); the file is
// the only state that outlives the scene. A load replaces `record`, so callers keep the manager,
// never a reference into the record. Nothing here throws: every failure is logged and the game
// goes on with the record in memory. Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FileSystem.hpp"
#include "state/save/Persistenti.hpp"
#include "state/save/SalvataggioFile.hpp"

namespace zv {

class GestoreSalvataggi {
public:
    // Starts with a new default record. Points the save file layer's application folder at the
    // services' data folder.
    GestoreSalvataggi();

    Persistenti record;
    const std::string nomeFile = "dati.data";

    // Writes `record` enciphered. False (logged as a warning, or as an error for input/output
    // failures) when nothing was written; the record in memory is unchanged either way. Refused
    // while the file on disk holds progress this run could not read (see `carica`), and, with a
    // device identifier for this run only, whenever the file or its ".bad" copy exists.
    bool salva();

    // Replaces `record` with the file's, falling back to the old unenciphered form, then saves
    // (so a plain file comes back enciphered and a first start creates the file). Values outside
    // their range are brought back into it, one warning each. Only a missing file means a new
    // player: a file that cannot be read, or that neither read can decode, is kept as
    // "dati.data.bad" before the defaults are written; when it cannot be set aside (or the device
    // identifier is for this run only) it is left alone and this manager never writes over it.
    // When nothing can be read the record in memory stays.
    void carica();
    // Reads the file without a key; replaces `record` only when something was read (true).
    bool caricaLegacy();

    // Deletes the file and resets progress and settings (language, fonts, ship-ahead-of-finger and
    // the sign-in wish stay), then saves.
    void azzera();
    // A failure is logged; a missing file is no failure.
    void cancellaFile();
    bool esisteFile() const;

    // Makes `Lingua` the localization's current language; 1000 picks the system language, which
    // is then stored as the code and saved.
    void applicaLingua();
    // 1 "Italiano", 2 "Español", 3 "Deutsche", 4 "Française", anything else "English".
    static std::string nomeLingua(std::int32_t codice);
    // The inverse; any unknown name (exact, case-sensitive) gives 0.
    static std::int32_t indiceLingua(std::string_view nome);
    // Sets the localization's current language (its listeners run at once).
    void cambiaLingua(std::string_view nome);
    // After a language change in the menu: reloads "Start" when a font record names either
    // language, so the new fonts apply; nothing when `nuova` contains `vecchia`.
    void ricaricaSeFontCambia(std::string_view vecchia, std::string_view nuova);

    // The level's end: marks the planet reached, saves and asks for "Risultati", or "TheEnd" the
    // first time every other planet is reached with a star (developer start at the boss: "Livelli",
    // nothing marked). The scene changes at the end of the frame.
    void chiudiLivello();

    // Where the file lives: the services' data folder.
    static fs::Path cartella();

private:
    // One read of the file (enciphered with the device key, or plain); `record` is replaced on
    // success.
    SalvataggioFile::RisultatoCarica leggi(bool cifrato);
    // The fallback after a failed enciphered read. False when the file must not be written over
    // (it could be read by neither form and could not be set aside).
    bool ripiegaSuLegacy();
    // Sets an unreadable file aside as ".bad"; false, and the file protected, when that cannot be done.
    bool metteDaParte(const std::string& motivo);
    // Why `salva` may not write now; nullopt when it may.
    std::optional<std::string> scritturaVietata() const;

    // The file on disk holds progress that this manager could not read and could not set aside.
    bool protetto_ = false;
};

}  // namespace zv
