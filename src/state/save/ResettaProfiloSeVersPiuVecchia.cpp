/*
 * Breaks each version string into a four-slot array, so that the array's own left-to-right
 * comparison decides which is older. On scene start the save manager is fetched, the reference is
 * chosen, and the record is reset only on a definite yes. A missing manager, a missing stored
 * version or text that does not parse leaves the record as it is.
 */
#include "state/save/ResettaProfiloSeVersPiuVecchia.hpp"

#include <array>
#include <charconv>
#include <cstdint>

#include "platform/core/Log.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {
namespace {

// Parts of a version; -1 for a missing build or revision, which sorts below any present part.
using Versione = std::array<std::int32_t, 4>;

// Example: "1.12" gives {1, 12, -1, -1}, which sorts below "1.12.0" with {1, 12, 0, -1}. A fifth
// part, or an empty one as in "1.", gives nullopt.
std::optional<Versione> leggiVersione(std::string_view testo) {
    Versione v{-1, -1, -1, -1};
    std::size_t parti = 0;
    std::size_t pos = 0;
    while (true) {
        if (parti == v.size()) return std::nullopt;
        const std::size_t punto = testo.find('.', pos);
        const std::string_view parte = testo.substr(pos, punto == std::string_view::npos ? punto : punto - pos);
        std::int32_t n = 0;
        const auto [fine, errore] = std::from_chars(parte.data(), parte.data() + parte.size(), n);
        // from_chars stops at the first non-digit without an error, so the end pointer is checked
        // too; otherwise "3b" would pass as 3.
        if (parte.empty() || errore != std::errc() || fine != parte.data() + parte.size() || n < 0) return std::nullopt;
        v[parti++] = n;
        if (punto == std::string_view::npos) break;
        pos = punto + 1;
    }
    if (parti < 2) return std::nullopt;
    return v;
}

}  // namespace

std::optional<bool> ResettaProfiloSeVersPiuVecchia::piuRecente(std::string_view riferimento,
                                                               std::string_view memorizzata) {
    const auto a = leggiVersione(riferimento);
    const auto b = leggiVersione(memorizzata);
    if (!a || !b) return std::nullopt;
    return *a > *b;
}

void ResettaProfiloSeVersPiuVecchia::start() {
    if (!attivo) return;
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!salvataggi || !salvataggi->record.versione) return;
    const std::string riferimento = versioneRiferimento.empty() ? DeviceInfo::appVersion() : versioneRiferimento;
    const std::string& memorizzata = *salvataggi->record.versione;
    const auto risposta = piuRecente(riferimento, memorizzata);
    if (!risposta) {
        Log::warning("Cannot compare the versions \"" + riferimento + "\" and \"" + memorizzata +
                     "\"; the profile is kept");
        profiloVecchio = false;
        return;
    }
    profiloVecchio = *risposta;
    if (profiloVecchio) salvataggi->azzera();
}

}  // namespace zv
