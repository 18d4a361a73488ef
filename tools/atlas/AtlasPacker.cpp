/*
 * Fills a page with rows, left to right and top to bottom. It sorts pointers, so the caller's
 * vector keeps its order while x and y are written into it.
 */
#include "AtlasPacker.hpp"

#include <algorithm>

namespace zv {

bool packAtlas(std::vector<AtlasRect>& rects, int width, int padding, int maxSide, AtlasPage& page) {
    std::vector<AtlasRect*> order;
    order.reserve(rects.size());
    for (auto& r : rects) {
        if (r.w + 2 * padding > width) return false;
        order.push_back(&r);
    }
    std::sort(order.begin(), order.end(), [](const AtlasRect* a, const AtlasRect* b) {
        if (a->h != b->h) return a->h > b->h;
        return a->name < b->name;
    });

    int x = padding;
    int shelfY = padding;
    int shelfH = 0;
    for (AtlasRect* r : order) {
        // With width 100 and padding 2, a 60-wide rect moves x to 64; a 40-wide one would need 106
        // and starts a new shelf.
        if (x + r->w + padding > width) {
            shelfY += shelfH + padding;
            x = padding;
            shelfH = 0;
        }
        r->x = x;
        r->y = shelfY;
        x += r->w + padding;
        shelfH = std::max(shelfH, r->h);
    }
    page.width = width;
    page.height = shelfY + shelfH + padding;
    return page.height <= maxSide;
}

}  // namespace zv
