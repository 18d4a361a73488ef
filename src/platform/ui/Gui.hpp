// The immediate-mode overlay: calls made from Component::onGui during the UI system's interface
// pass (once per frame, after the canvases are drawn) draw on top of everything that frame.
// Rectangles are screen pixels with (0, 0) at the top-left, y down. Calls made outside the pass are
// ignored.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/Math.hpp"
#include "platform/ui/TextLayout.hpp"

namespace zv {

struct GuiStyle {
    int fontSize = 14;  // pixels
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
};

class Gui {
public:
    static void label(const Rect& pixels, std::string_view text, const GuiStyle& style = {});
    static void fillRect(const Rect& pixels, Color color);

    struct Command {
        Rect rect;
        Color color;
        bool isLabel = false;
        std::string text;
        GuiStyle style;
    };
    // Used by the UI system around the pass.
    static void beginPass();
    static const std::vector<Command>& endPass();
    static bool inPass();
};

}  // namespace zv
