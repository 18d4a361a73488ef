// Where a sprite lies relative to the screen rectangle: each flag is true only once the sprite has
// wholly crossed that edge. Several can hold at once; all false means it still touches the screen.
#pragma once

namespace zv {

struct EsitoConfini {
    bool sopra = false;      // wholly above the top edge
    bool sotto = false;      // wholly below the bottom edge
    bool aDestra = false;    // wholly right of the right edge
    bool aSinistra = false;  // wholly left of the left edge

    bool operator==(const EsitoConfini&) const = default;
};

}  // namespace zv
