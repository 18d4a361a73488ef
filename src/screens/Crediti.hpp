// The credits screen ("Crediti"), at 30 frames per second: shows the current year with the studio
// ("<year> - Tarnix") on "Anno" and the version ("V. <version>") on "Versione"; "Indietro" fades
// back to the menu "Start", "Contact" opens the feedback screen at once. Objects are found by name
// at start; a missing one is logged and the rest of the screen works.
#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace zv {

class Crediti : public Component {
public:
    void start() override;

    void indietro();
    void contatti();

    // "<year> - Tarnix" for a four-digit year.
    static std::string scrittaAnno(int anno);
};

}  // namespace zv
