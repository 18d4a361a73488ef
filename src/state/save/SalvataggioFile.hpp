// The save file layer: writes a `Persistenti` as the remoting binary format (MS-NRBF) stream a
// standard .NET binary formatter writes for that graph, enciphered with DES-CBC (PKCS#7) when a
// key string is given, and reads it back. Class-wide and stateless apart from the application
// data folder used when no folder is given. Main thread only.
//
// Key string: its first 8 characters (UTF-16 units; one byte each, "?" outside ASCII) are the
// key, its last 8 the initialisation vector; fewer than 8 characters is an error. The key string
// (the device identifier) never appears in a log line or a message.
//
// Logging: input/output failures are logged here ("ERROR: " + message; an error on save, a plain
// line on load). Every other failure is only returned, for the caller to log.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FileSystem.hpp"
#include "state/save/Persistenti.hpp"

namespace zv {

class SalvataggioFile {
public:
    enum class Esito {
        Riuscito,
        ErroreIO,         // missing file or folder on read; any input/output failure on save (already logged)
        Illeggibile,      // the file is there but cannot be read: access denied, an input/output error, not a
                          // regular file, longer than kLimiteLettura (already logged)
        ChiaveNonValida,  // key string shorter than 8 characters or a weak DES key; file untouched
        DatiNonValidi,    // cannot be deciphered, or not a valid stream of the expected graph
    };

    struct Risultato {
        Esito esito = Esito::Riuscito;
        std::string messaggio;  // empty on success
        bool ok() const { return esito == Esito::Riuscito; }
    };

    struct RisultatoCarica : Risultato {
        std::optional<Persistenti> record;  // set exactly when ok()
    };

    // The most a save file may hold; a real one is a few kilobytes.
    static constexpr std::size_t kLimiteLettura = std::size_t{16} << 20;

    // Library name written in the stream's library record (not checked on read).
    static constexpr const char* nomeLibreria = "Zelvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Writes `cartella`/name through a temporary file renamed over the old one, so a failed save
    // never leaves a truncated file. Creates the folder (and parents) when missing. `cartella`
    // nullopt means the application data folder + "/Savegame".
    static Risultato Salva(std::string_view nome, const Persistenti& oggetto, const std::optional<fs::Path>& cartella,
                           const std::optional<std::string>& chiave, bool hashNome);

    // Reads `cartella`/name; no folder is created. A `PianetaDiGioco` shorter than
    // NumeroPianeti comes back padded with empty entries (logged).
    static RisultatoCarica Carica(std::string_view nome, const std::optional<fs::Path>& cartella,
                                  const std::optional<std::string>& chiave, bool hashNome);

    // 32 lowercase hexadecimal digits: the MD5 of the name's UTF-8 bytes.
    static std::string HashNome(std::string_view nome);

    static bool Esiste(std::string_view nome, const std::optional<fs::Path>& cartella, bool hashNome);

    // Renames an existing file to its name + ".bad", replacing an older one, so that a file that
    // no read could decode is kept for inspection before defaults overwrite it. Succeeds, doing
    // nothing, when there is no file.
    static Risultato ConservaDanneggiato(std::string_view nome, const std::optional<fs::Path>& cartella, bool hashNome);
    // The full path of the file and of its set-aside copy; nullopt when no folder is known.
    static std::optional<fs::Path> Percorso(std::string_view nome, const std::optional<fs::Path>& cartella,
                                            bool hashNome);
    static std::optional<fs::Path> PercorsoDanneggiato(std::string_view nome, const std::optional<fs::Path>& cartella,
                                                       bool hashNome);

    // The application data folder behind a missing `cartella` (set by the services layer at
    // start; empty until then, when such calls fail as input/output errors).
    static void impostaCartellaApplicazione(const fs::Path& cartella);

    // The plain stream of a record and back, without file or cipher.
    static std::vector<std::uint8_t> Codifica(const Persistenti& oggetto);
    static std::optional<Persistenti> Decodifica(const std::vector<std::uint8_t>& flusso, std::string* errore);
};

}  // namespace zv
