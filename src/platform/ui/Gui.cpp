/*
 * Records labels and rectangles, in call order, into one shared list that is open only between
 * beginPass and endPass.
 */
#include "platform/ui/Gui.hpp"

namespace zv {
namespace {

struct PassState {
    bool open = false;
    std::vector<Gui::Command> commands;
};

PassState& state() {
    static PassState s;
    return s;
}

}  // namespace

void Gui::label(const Rect& pixels, std::string_view text, const GuiStyle& style) {
    if (!state().open) return;
    // The text is copied, as the view may not outlive the call.
    state().commands.push_back({pixels, style.color, true, std::string(text), style});
}

void Gui::fillRect(const Rect& pixels, Color color) {
    if (!state().open) return;
    state().commands.push_back({pixels, color, false, {}, {}});
}

void Gui::beginPass() {
    state().commands.clear();
    state().open = true;
}

const std::vector<Gui::Command>& Gui::endPass() {
    state().open = false;
    // The reference shows these commands until the next beginPass clears them.
    return state().commands;
}

bool Gui::inPass() {
    return state().open;
}

}  // namespace zv
