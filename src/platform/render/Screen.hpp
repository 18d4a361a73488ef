// The game's screen: the logical picture size in pixels that cameras map onto (540 x 960 unless a
// backend says otherwise). A window of any size shows this picture letterboxed, so game code only
// ever sees these logical pixels. Screen coordinates have (0, 0) at the bottom-left, y up.
#pragma once

namespace zv {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    // Set by the render backend when it starts; sizes below 1 are refused.
    static void setSize(int width, int height);
};

}  // namespace zv
