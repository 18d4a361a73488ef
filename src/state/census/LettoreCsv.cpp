/*
 * Parses rows in three layers: LeggiRiga takes a line from leggiLinea, then cuts it field by field
 * with campoSemplice or campoTraVirgolette, which share linea_ and the cursor posizione_. A quoted
 * field may load further lines itself, replacing linea_ while LeggiRiga is still looping over the
 * row. Once finito_ is set, by the end of input or by Chiudi, later reads give no row.
 */
#include "state/census/LettoreCsv.hpp"

#include "platform/core/Log.hpp"

namespace zv {

LettoreCsv::LettoreCsv(std::istream& in, ComportamentoRigaVuota rigaVuota) : in_(&in), rigaVuota_(rigaVuota) {}

// Binary mode keeps CR and LF as stored, so line breaks inside quoted fields survive on platforms
// that translate text files.
LettoreCsv::LettoreCsv(const std::filesystem::path& file, ComportamentoRigaVuota rigaVuota)
    : file_(file, std::ios::binary), in_(&file_), rigaVuota_(rigaVuota) {
    if (!file_) Log::error("ERROR: cannot read " + file.string());
}

void LettoreCsv::Chiudi() {
    if (file_.is_open()) file_.close();
    finito_ = true;
}

bool LettoreCsv::leggiLinea() {
    linea_.clear();
    terminatore_.clear();
    if (finito_ || !*in_) return false;
    std::istream::int_type c = in_->get();
    if (c == std::istream::traits_type::eof()) return false;
    while (c != std::istream::traits_type::eof()) {
        if (c == '\n') {
            terminatore_ = "\n";
            return true;
        }
        if (c == '\r') {
            terminatore_ = "\r";
            if (in_->peek() == '\n') terminatore_ += static_cast<char>(in_->get());
            return true;
        }
        linea_ += static_cast<char>(c);
        c = in_->get();
    }
    // A last line without a line break still counts, with terminatore_ left empty.
    return true;
}

bool LettoreCsv::LeggiRiga(std::vector<std::string>& campi) {
    for (;;) {
        if (!leggiLinea()) {
            finito_ = true;
            return false;
        }
        if (!linea_.empty()) break;
        switch (rigaVuota_) {
            case ComportamentoRigaVuota::NoColumns:
                campi.clear();
                return true;
            case ComportamentoRigaVuota::EmptyColumn:
                break;
            case ComportamentoRigaVuota::Ignore:
                continue;
            case ComportamentoRigaVuota::EndOfFile:
                finito_ = true;
                return false;
        }
        // Reached by EmptyColumn: its break leaves only the switch, and the empty line then parses
        // as one empty field.
        break;
    }
    posizione_ = 0;
    std::size_t n = 0;
    for (;;) {
        std::string campo =
            posizione_ < linea_.size() && linea_[posizione_] == virgoletta() ? campoTraVirgolette() : campoSemplice();
        if (n < campi.size())
            campi[n] = std::move(campo);
        else
            campi.push_back(std::move(campo));
        ++n;
        if (finito_ || posizione_ >= linea_.size()) break;
        // After a trailing comma the cursor sits at the line's end and one more pass adds an empty
        // field: "a," gives two fields.
        ++posizione_;  // the delimiter
    }
    campi.resize(n);
    return true;
}

std::string LettoreCsv::campoSemplice() {
    std::size_t fine = linea_.find(delimitatore(), posizione_);
    if (fine == std::string::npos) fine = linea_.size();
    std::string campo = linea_.substr(posizione_, fine - posizione_);
    posizione_ = fine;
    return campo;
}

std::string LettoreCsv::campoTraVirgolette() {
    const char q = virgoletta();
    std::string campo;
    ++posizione_;
    for (;;) {
        if (posizione_ >= linea_.size()) {
            // The field goes on past the line's end, which belongs to it.
            std::string fineRiga = terminatore_;
            // This call overwrites terminatore_, hence the copy taken before it.
            if (!leggiLinea()) {
                finito_ = true;
                return campo;
            }
            campo += fineRiga;
            posizione_ = 0;
            continue;
        }
        char c = linea_[posizione_];
        if (c != q) {
            campo += c;
            ++posizione_;
        } else if (posizione_ + 1 < linea_.size() && linea_[posizione_ + 1] == q) {
            campo += q;
            posizione_ += 2;
        } else {
            ++posizione_;
            // Text after the closing quote joins the field: "a""b"c,d gives a"bc, and the cursor
            // stops on the comma.
            campo += campoSemplice();
            return campo;
        }
    }
}

}  // namespace zv
