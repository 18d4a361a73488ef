// A drop shadow under the Graphic on the same object: a copy of its quads moved by effectDistance
// (local units, x right, y up) in effectColor. With useGraphicAlpha the copy's alpha is also
// multiplied by the graphic's.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

struct UiMesh;

class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;

    // Adds the effect's copies of quads [0, count) of `mesh` in front of them (drawn first).
    virtual void apply(UiMesh& mesh, std::size_t count) const;

protected:
    void addCopies(UiMesh& mesh, std::size_t count, const std::vector<Vec2>& offsets) const;
};

}  // namespace zv
