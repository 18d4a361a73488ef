// The level's score counter, on the HUD text "Punteggio". Every point of the level passes through
// `aggiungiPunti`: the level score, the two accumulators the combo manager watches, and the save
// record's running total and level result in progress (their owners save them; nothing is saved
// here). The text is rewritten, nine digits zero-padded, only on frames where the score changed.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GestoreSalvataggi;
class Text;

class Score : public Component {
public:
    std::int64_t punteggio = 0;          // the level score
    std::int64_t punteggioMostrato = 0;  // the value last written to the text
    std::int64_t puntiCombo = 0;         // since the combo manager last reset it
    std::int64_t puntiSpeciali = 0;      // since the combo manager's last hearts check

    // Found at start: the text beside this component, the scene's save manager (null: the record
    // is left alone, logged once).
    Ref<Text> testo;
    std::shared_ptr<GestoreSalvataggi> salvataggi;

    void start() override;
    void update() override;

    void aggiungiPunti(std::int32_t p);
    // Subtracts from everything but `puntiSpeciali`; only the level score is floored at 0.
    void togliPunti(std::int32_t p);
    void azzeraPuntiCombo() { puntiCombo = 0; }
    void azzeraPuntiSpeciali() { puntiSpeciali = 0; }

    // The counter of the scene's "Punteggio"; null, logged, when there is none.
    static Score* diScena();
};

}  // namespace zv
