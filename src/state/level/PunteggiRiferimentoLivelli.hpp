// The reference score of each level, against which the results screen gives stars.
// Class-wide for the run: Imposta changes a level's score until the program ends (or Ripristina).
#pragma once
#include <cstdint>

namespace zv {

class PunteggiRiferimentoLivelli {
public:
    static constexpr int numeroLivelli = 10;

    // The reference score of `livello` (1 to numeroLivelli). Any other level gives 0 and a logged error.
    static std::int64_t Punteggio(int livello);
    // Replaces the score of `livello` for the rest of the run; a level out of range is logged and ignored.
    static void Imposta(int livello, std::int64_t valore);
    // Back to the table the game ships with (tests).
    static void Ripristina();
};

}  // namespace zv
