// Writes comma-separated rows. A field holding a comma, a quote, CR or LF is written between double
// quotes with every quote inside doubled; any other field is written as it is. Rows end in "\n";
// an empty row is an empty line. Text is passed through as UTF-8 bytes.
//
// Made on a file path, the writer collects the text and replaces the file in one step when closed
// (Chiudi, or the destructor), so a failed run never leaves half a table behind. Made on a stream,
// it writes straight to that stream, which the caller owns and must keep alive.
#pragma once
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "state/census/FileCsvBase.hpp"

namespace zv {

class ScrittoreCsv : public FileCsvBase {
public:
    explicit ScrittoreCsv(std::filesystem::path file);
    explicit ScrittoreCsv(std::ostream& out);
    ~ScrittoreCsv();
    ScrittoreCsv(const ScrittoreCsv&) = delete;
    ScrittoreCsv& operator=(const ScrittoreCsv&) = delete;

    void ScriviRiga(const std::vector<std::string>& campi);
    // Writes the file out (file writers only; a stream writer just flushes). False, with the reason
    // logged, when the file could not be written. Later calls do nothing and return the first outcome.
    bool Chiudi();

    // `campo` as it goes into a row.
    static std::string campoScritto(const std::string& campo);

private:
    std::filesystem::path file_;
    std::ostringstream buffer_;
    std::ostream* out_;
    bool chiuso_ = false;
    bool esito_ = true;
};

}  // namespace zv
