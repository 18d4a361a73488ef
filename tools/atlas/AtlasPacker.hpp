// Shelf packing of sprite rectangles into one atlas page.
#pragma once
#include <string>
#include <vector>

namespace zv {

struct AtlasRect {
    std::string name;
    int w = 0;  // pixels
    int h = 0;
    int x = 0;  // filled in by packAtlas, from the page's top-left
    int y = 0;
};

struct AtlasPage {
    int width = 0;
    int height = 0;
};

// Places every rect on a page of the given width, keeping `padding` pixels of empty space
// around each one and along the page's edges. Taller rects go first, ties broken by name,
// so the same input always gives the same layout. The page height is the used height.
// Returns false (and leaves the rects unplaced) when a rect is wider than the page or the
// page would grow past maxSide.
bool packAtlas(std::vector<AtlasRect>& rects, int width, int padding, int maxSide, AtlasPage& page);

}  // namespace zv
