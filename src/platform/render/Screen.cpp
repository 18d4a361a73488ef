/*
 * Holds the logical picture size in two process-wide ints that start at 540 x 960 and change
 * through setSize, which replaces both or neither.
 */
#include "platform/render/Screen.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/ProcessState.hpp"

namespace zv {
namespace {
int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}

void Screen::setSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::error("Screen size refused: " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    // Registered once, on the first accepted size; until then the defaults still stand.
    [[maybe_unused]] static const bool resettable = addProcessReset("Screen", [] {
        gWidth = Screen::kDefaultWidth;
        gHeight = Screen::kDefaultHeight;
    });
    gWidth = width;
    gHeight = height;
}

}  // namespace zv
