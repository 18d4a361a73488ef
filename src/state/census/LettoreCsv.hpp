// Reads comma-separated rows as ScrittoreCsv writes them, line by line. A field that starts with a
// quote runs to the closing quote, doubled quotes inside giving one, and may span lines (each line
// break inside it is kept as it was written, so every row ScrittoreCsv writes reads back unchanged;
// the end of the input ends it); text after the closing quote up to the next comma is kept as it
// stands. Lines end at LF, CRLF or a lone CR.
//
// Made on a stream, the reader reads from it and the caller owns it; made on a path, it owns the file
// (a missing or unreadable file is logged and reads as empty).
#pragma once
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

#include "state/census/FileCsvBase.hpp"

namespace zv {

// What an empty line means.
enum class ComportamentoRigaVuota {
    NoColumns = 0,    // a row with no fields
    EmptyColumn = 1,  // a row with one empty field
    Ignore = 2,       // skipped
    EndOfFile = 3,    // reading ends
};

class LettoreCsv : public FileCsvBase {
public:
    LettoreCsv(std::istream& in, ComportamentoRigaVuota rigaVuota = ComportamentoRigaVuota::NoColumns);
    LettoreCsv(const std::filesystem::path& file, ComportamentoRigaVuota rigaVuota = ComportamentoRigaVuota::NoColumns);
    LettoreCsv(const LettoreCsv&) = delete;
    LettoreCsv& operator=(const LettoreCsv&) = delete;

    // Reads the next row into `campi` (entries replaced in place, extra ones removed). False at the
    // end of the input, `campi` then left as it was.
    bool LeggiRiga(std::vector<std::string>& campi);
    void Chiudi();

private:
    bool leggiLinea();
    std::string campoSemplice();
    std::string campoTraVirgolette();

    std::ifstream file_;
    std::istream* in_;
    ComportamentoRigaVuota rigaVuota_;
    std::string linea_;
    std::string terminatore_;  // what ended linea_: "\n", "\r\n", "\r", or "" at the input's end
    std::size_t posizione_ = 0;
    bool finito_ = false;  // the input has ended inside the current row
};

}  // namespace zv
