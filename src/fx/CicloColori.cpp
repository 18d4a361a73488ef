/*
 * Shared helpers for colour cycling: one starts the named timers, the other picks each step's
 * colour.
 */
#include "fx/CicloColori.hpp"

#include "platform/core/Component.hpp"

namespace zv {

const Color* coloreDelCiclo(const std::vector<Color>& colori, int& indice) {
    if (colori.empty()) return nullptr;
    // Wrapping happens on the next read: with two colours, indice 2 returns the first and leaves
    // 1.
    if (indice < 0 || indice >= static_cast<int>(colori.size())) indice = 0;
    return &colori[static_cast<std::size_t>(indice++)];
}

std::optional<Color> avviaCicloColori(Component& chi, const std::vector<Color>& colori, float intervallo, float durata,
                                      Color seVuoto, std::string_view passo, std::string_view ferma) {
    std::optional<Color> subito;
    if (colori.size() >= 2)
        chi.invokeRepeating(passo, intervallo, intervallo);
    else if (colori.size() == 1)
        subito = colori.front();
    else
        subito = seVuoto;
    // Independent of the list size, so ferma also runs after a single or fallback colour.
    if (durata > 0) chi.invoke(ferma, durata);
    return subito;
}

}  // namespace zv
