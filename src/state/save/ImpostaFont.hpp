// Copies the font table a scene sets up into the save record's `linguaggiEFont`, once, at the
// scene's start, and saves only when the stored table differs. A scene whose table is empty, or
// whose `applicaTabella` is off, removes the stored table instead. Labels read the stored table
// through `ChiamaSettaFont`.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/FieldTraits.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class ImpostaFont : public Component {
public:
    // One language's font and sizes, the same fields in the same order as the save record's
    // `Persistenti::Linguaggio`. Sizes in font pixels; 0 or less (and a line spacing of 0 or less)
    // leaves a label's own value.
    struct Linguaggio {
        std::string lingua;  // as the localization names it: "English", "Italiano", "Deutsche" ...
        std::string font;    // resource name under "Fonts/"; an extension is dropped when loading
        int size = 0;
        float lineSpacing = 0;
        int minSize = 0;
        int maxSize = 0;
        int sizeAlternativo = 0;
        float lineSpacingAlternativo = 0;
        int minSizeAlternativo = 0;
        int maxSizeAlternativo = 0;
    };

    bool applicaTabella = false;                    // off: the stored table is removed
    std::shared_ptr<GestoreSalvataggi> salvataggi;  // the scene's, taken at start
    std::vector<Linguaggio> lingue;

    void start() override;

    // The stored entry counts as the same when its `lingua` and `font` contain the table's and the
    // eight numbers are equal (a stored entry without a name never matches).
    static bool corrisponde(const Persistenti::Linguaggio& salvato, const Linguaggio& tabella);
};

// {"lingua": "Deutsche", "font": "DejaVuSans", "size": 0, "maxSize": 30, ...}: any subset of the
// ten fields; an unknown key is an error.
template <>
struct FieldTraits<ImpostaFont::Linguaggio> {
    static void read(ImpostaFont::Linguaggio& v, const Json& j, LoadContext& ctx);
    static Json write(const ImpostaFont::Linguaggio& v);
    static void remap(ImpostaFont::Linguaggio&, const RemapTable&) {}
};

}  // namespace zv
