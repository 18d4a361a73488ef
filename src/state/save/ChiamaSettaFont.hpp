// Put on a text label: each time the label is enabled it takes the current language's font,
// size, line spacing and best-fit sizes from the save record's `linguaggiEFont`. Without a
// stored table, or without an entry for the language, the label keeps its own look; a font that
// is missing or cannot be read keeps the label's font (logged). The first application waits
// 0.005 s of game time, so that the scene's save holder has read the file (and `ImpostaFont` has
// stored the scene's table); later enables apply at once, inside the enable.
#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/ui/Font.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class Text;

class ChiamaSettaFont : public Component {
public:
    std::shared_ptr<GestoreSalvataggi> salvataggi;  // the scene's, taken on the first application
    bool usaAlternativo = false;                    // use the entry's *Alternativo sizes

    void onEnable() override;
    // Applies the font; a failure is logged and leaves the label as it was. Runs as the timer
    // "aggiorna" for the first application.
    void aggiorna();

    // Gives the own label the current language's font and sizes, and enables it, when the
    // record holds a font table; otherwise changes nothing.
    void ApplicaFont();
    // The font for `lingua` (the first entry whose `lingua` contains it), with the entry's sizes
    // set on the own label; `attuale`, and no size change, when no entry names the language.
    std::shared_ptr<Font> FontPerLingua(std::shared_ptr<Font> attuale, std::string_view lingua);
    // The resource "Fonts/<nome>", the name cut at its first "."; `ripiego` when it is missing or
    // unreadable (logged).
    static std::shared_ptr<Font> CaricaFont(std::string_view nome, std::shared_ptr<Font> ripiego);

private:
    bool applicato_ = false;
};

}  // namespace zv
