// A named path placed in a scene or a template: a name and ordered nodes.
//
// Data: {"type": "TweenPath", "pathName": "Circolino", "nodes": [[0, 0], [1, 1, 0], [0, 2]]}.
// Nodes are world positions in world units, listed in data (not child objects): the path stays where
// its data puts it whatever the object it sits on, and movers that want it elsewhere shift the nodes.
// While enabled and active the path is in the named-path lookup (PathRegistry); it leaves it when
// disabled, deactivated or destroyed. A path with no name or no node stays out, with a logged warning.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class TweenPath : public Component {
public:
    std::string pathName;
    std::vector<Vec3> nodes;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace zv
