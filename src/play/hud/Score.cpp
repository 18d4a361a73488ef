/*
 * Keeps the running score and its side totals in step, and leaves drawing to `update`, so several
 * awards in one frame cost one text change.
 */
#include "play/hud/Score.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/ui/Text.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

void Score::start() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    testo = getComponent<Text>();
    if (!testo) Log::error("Score: \"" + gameObject().name() + "\" has no Text; the score is not shown");
}

// Both values begin at 0, so the text set on the scene stays until the first change. A score of
// 1250 then reads "000001250".
void Score::update() {
    if (punteggio == punteggioMostrato) return;
    if (testo) testo->text = text::format("{0:000000000}", punteggio);
    punteggioMostrato = punteggio;
}

void Score::aggiungiPunti(std::int32_t p) {
    punteggio += p;
    puntiCombo += p;
    puntiSpeciali += p;
    if (!salvataggi) return;
    salvataggi->record.PunteggioMasterTemporaneo += p;
    salvataggi->record.pianetaTemporaneo.UltimoPunteggioMaturato += p;
}

// The floor comes last and covers `punteggio` alone: taking 50 from a score of 30 leaves 0, while
// the record's two totals and `puntiCombo` drop by the full 50.
void Score::togliPunti(std::int32_t p) {
    punteggio -= p;
    puntiCombo -= p;
    if (salvataggi) {
        salvataggi->record.PunteggioMasterTemporaneo -= p;
        salvataggi->record.pianetaTemporaneo.UltimoPunteggioMaturato -= p;
    }
    if (punteggio < 0) punteggio = 0;
}

Score* Score::diScena() {
    GameObject* go = GameObject::find("Punteggio");
    Score* s = go ? go->getComponent<Score>() : nullptr;
    if (!s) Log::error("Score: no \"Punteggio\" with a score counter in the scene");
    return s;
}

}  // namespace zv
