/*
 * Reveals a label's text step by step: `scrivi` stores it and gets a coroutine going, at once or
 * through a delayed call by name, and the coroutine shows a growing prefix. Prefixes are cut after
 * whole code points, so a multi-byte character is not split on screen.
 */
#include "screens/MacchinaDaScrivere.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/serial/Utf8.hpp"
#include "platform/ui/Text.hpp"

namespace zv {

std::size_t MacchinaDaScrivere::lunghezza(const std::string& testo) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < testo.size(); ++n) utf8::next(testo, pos);
    return n;
}

std::string MacchinaDaScrivere::prefisso(const std::string& testo, std::size_t caratteri) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < caratteri && pos < testo.size(); ++i) utf8::next(testo, pos);
    return testo.substr(0, pos);
}

void MacchinaDaScrivere::scrivi(const std::string& testo) {
    testoCompleto = testo;
    if (ritardoIniziale > 0)
        invoke("avviaScrittura", ritardoIniziale);
    else
        avviaScrittura();
}

void MacchinaDaScrivere::avviaScrittura() {
    if (!gameObject().activeInHierarchy()) return;  // an inactive label has nothing to show
    startRoutine(rivela());
}

Routine MacchinaDaScrivere::rivela() {
    // The bound includes the full length: "abc" takes four steps, showing "", "a", "ab" and "abc".
    for (std::size_t i = 0; i <= lunghezza(testoCompleto); ++i) {
        testoCorrente = prefisso(testoCompleto, i);
        if (auto* t = getComponent<Text>())
            t->text = testoCorrente;
        else
            Log::error("MacchinaDaScrivere on \"" + gameObject().name() + "\" has no text to type into");
        co_await waitSeconds(ritardoCarattere);
    }
}

}  // namespace zv
