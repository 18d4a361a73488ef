// A typewriter for one label: `scrivi` types a text into the Text on the same object, one
// character (code point) more every `ritardoCarattere` seconds of scaled time, after an optional
// `ritardoIniziale`. The first step shows the empty text, so a text of k characters stands whole
// after k * ritardoCarattere seconds.
//
// Each `scrivi` starts a reveal routine of its own and does not stop one still running: two close
// calls leave two routines typing the newer text, each at its own position, until each passes its
// end. The text is read anew at every step. Routines stop with the object's deactivation.
#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace zv {

class MacchinaDaScrivere : public Component {
public:
    float ritardoCarattere = 0.1f;  // seconds between two reveal steps; set on the scene
    float ritardoIniziale = 0;      // seconds before typing starts; set on the scene
    std::string testoCompleto;      // the text being typed
    std::string testoCorrente;      // the prefix shown last

    void scrivi(const std::string& testo);
    // The delayed start of `scrivi`, called by name.
    void avviaScrittura();

    // The first `caratteri` code points of `testo` (all of it when it has fewer).
    static std::string prefisso(const std::string& testo, std::size_t caratteri);
    static std::size_t lunghezza(const std::string& testo);

private:
    Routine rivela();
};

}  // namespace zv
