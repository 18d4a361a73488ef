// An outline around the Graphic on the same object: four copies moved by (±x, ±y) of effectDistance.
#pragma once
#include "platform/ui/Shadow.hpp"

namespace zv {

class Outline : public Shadow {
public:
    void apply(UiMesh& mesh, std::size_t count) const override;
};

}  // namespace zv
