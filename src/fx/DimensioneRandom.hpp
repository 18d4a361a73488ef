// Gives its object a random size once, at start: x and y scale `scala`, drawn uniformly in
// [`scalaMin`, `scalaMax`] (both included) after reseeding the shared generator from the wall
// clock; z scale 1. Later enablings keep that size.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class DimensioneRandom : public Component {
public:
    float scalaMin = 0;
    float scalaMax = 0;
    float scala = 0;  // the drawn value

    void start() override;
};

}  // namespace zv
