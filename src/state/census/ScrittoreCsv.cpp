/*
 * Both kinds of writer send rows through out_, which points at the caller's stream or at the
 * internal buffer_. With a path, nothing reaches the disk until Chiudi.
 */
#include "state/census/ScrittoreCsv.hpp"

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"

namespace zv {

ScrittoreCsv::ScrittoreCsv(std::filesystem::path file) : file_(std::move(file)), out_(&buffer_) {}

ScrittoreCsv::ScrittoreCsv(std::ostream& out) : out_(&out) {}

ScrittoreCsv::~ScrittoreCsv() {
    Chiudi();
}

// For example, a"b becomes "a""b", while a plain word comes back untouched.
std::string ScrittoreCsv::campoScritto(const std::string& campo) {
    if (!richiedeVirgolette(campo)) return campo;
    const char q = virgoletta();
    std::string s(1, q);
    for (char c : campo) {
        s += c;
        if (c == q) s += q;
    }
    s += q;
    return s;
}

void ScrittoreCsv::ScriviRiga(const std::vector<std::string>& campi) {
    if (chiuso_) {
        Log::error("ScrittoreCsv: row written after the file was closed");
        return;
    }
    std::string riga;
    for (std::size_t i = 0; i < campi.size(); ++i) {
        if (i > 0) riga += delimitatore();
        riga += campoScritto(campi[i]);
    }
    riga += '\n';
    *out_ << riga;
}

bool ScrittoreCsv::Chiudi() {
    if (chiuso_) return esito_;
    // Set before the write, so a failed attempt is not repeated when the destructor calls Chiudi
    // again.
    chiuso_ = true;
    // An empty file_ is what tells a stream writer from a path writer.
    if (file_.empty()) {
        out_->flush();
        esito_ = static_cast<bool>(*out_);
        if (!esito_) Log::error("ScrittoreCsv: the output stream failed");
        return esito_;
    }
    std::string error;
    esito_ = fs::writeTextAtomic(file_, buffer_.str(), &error);
    if (!esito_) Log::error("ERROR: " + file_.string() + ": " + error);
    return esito_;
}

}  // namespace zv
