/*
 * Checks a record's bounded members one by one, correcting them in place through a helper that
 * logs and counts each change. The helper lives for a single call, so the returned count covers
 * that record alone. Values already in range are neither touched nor logged.
 */
#include "state/save/LimitiPersistenti.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.hpp"

namespace zv {
namespace {

// Counts and reports each value it changes.
class Correttore {
public:
    void intero(const std::string& nome, std::int32_t& v, std::int32_t minimo, std::int32_t massimo) {
        if (v >= minimo && v <= massimo) return;
        const std::int32_t corretto = std::clamp(v, minimo, massimo);
        avvisa(nome, std::to_string(v), std::to_string(corretto));
        v = corretto;
    }

    // A NaN fails both comparisons and so reaches the correction, where `std::clamp` could not
    // repair it; it takes the default instead. Other values go to the nearer end: 1.5 becomes 1,
    // -0.2 becomes 0.
    void volume(const std::string& nome, float& v, float predefinito) {
        if (v >= 0.0f && v <= 1.0f) return;
        const float corretto = std::isnan(v) ? predefinito : std::clamp(v, 0.0f, 1.0f);
        avvisa(nome, std::to_string(v), std::to_string(corretto));
        v = corretto;
    }

    void lingua(std::int32_t& v) {
        if ((v >= 0 && v <= 4) || v == 1000) return;
        avvisa("Lingua", std::to_string(v), "1000");
        v = 1000;
    }

    void pianeta(const std::string& nome, Persistenti::Pianeta& e) { intero(nome + ".Medaglie", e.Medaglie, 0, 3); }

    int cambiati = 0;

private:
    void avvisa(const std::string& nome, const std::string& letto, const std::string& corretto) {
        ++cambiati;
        Log::warning("The save file holds " + nome + " = " + letto + ", outside its range; " + corretto +
                     " is used instead");
    }
};

}  // namespace

int LimitiPersistenti::riportaNeiLimiti(Persistenti& p) {
    Correttore c;
    // A default record supplies the volume defaults, so they are not repeated here.
    const Persistenti nuovo;
    // With 11 planets the last valid index is 10, so a stored 25 becomes 10.
    const std::int32_t ultimoPianeta = Persistenti::NumeroPianeti - 1;
    c.intero("modelloAstronave", p.modelloAstronave, 0, INT32_MAX);
    c.intero("Livellooo", p.Livellooo, 0, ultimoPianeta);
    c.intero("livelloDiArrivo", p.livelloDiArrivo, 0, ultimoPianeta);
    c.lingua(p.Lingua);
    c.volume("volumeSuoni", p.volumeSuoni, nuovo.volumeSuoni);
    c.volume("volumeMusiche", p.volumeMusiche, nuovo.volumeMusiche);
    c.volume("volumeSuoniSlider", p.volumeSuoniSlider, nuovo.volumeSuoniSlider);
    c.volume("volumeMusicheSlider", p.volumeMusicheSlider, nuovo.volumeMusicheSlider);
    c.pianeta("pianetaTemporaneo", p.pianetaTemporaneo);
    // Walks the list's actual length, not `NumeroPianeti`, so a list of another length is covered
    // in full.
    for (std::size_t i = 0; i < p.PianetaDiGioco.size(); ++i)
        c.pianeta("PianetaDiGioco[" + std::to_string(i) + "]", p.PianetaDiGioco[i]);
    return c.cambiati;
}

}  // namespace zv
