/*
 * Looks up and changes scores through one function-local table that starts as a copy of a constant
 * one. Punteggio and Imposta pass their level through the same range check before indexing, and
 * Ripristina copies the constant over the working table again.
 */
#include "state/level/PunteggiRiferimentoLivelli.hpp"

#include <array>
#include <cstddef>

#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"

namespace zv {

namespace {

using Tabella = std::array<std::int64_t, PunteggiRiferimentoLivelli::numeroLivelli>;

constexpr Tabella kPredefiniti = {130000, 145000, 170000, 125000, 108000, 130000, 205000, 105000, 170000, 180000};

Tabella& tabella() {
    static Tabella t = kPredefiniti;
    return t;
}

bool valido(int livello, const char* operazione) {
    if (livello >= 1 && livello <= PunteggiRiferimentoLivelli::numeroLivelli) return true;
    Log::error(text::format("{0}: no reference score for level {1}; levels go from 1 to {2}", operazione, livello,
                            PunteggiRiferimentoLivelli::numeroLivelli));
    return false;
}

}  // namespace

std::int64_t PunteggiRiferimentoLivelli::Punteggio(int livello) {
    if (!valido(livello, "PunteggiRiferimentoLivelli.Punteggio")) return 0;
    // Levels count from 1 and the array from 0: level 3 reads index 2, which is 170000 until
    // Imposta changes it.
    return tabella()[static_cast<std::size_t>(livello - 1)];
}

void PunteggiRiferimentoLivelli::Imposta(int livello, std::int64_t valore) {
    if (!valido(livello, "PunteggiRiferimentoLivelli.Imposta")) return;
    tabella()[static_cast<std::size_t>(livello - 1)] = valore;
}

void PunteggiRiferimentoLivelli::Ripristina() {
    tabella() = kPredefiniti;
}

}  // namespace zv
