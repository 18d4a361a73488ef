// A point or direction in world units for path math; converts to and from the scene's vectors by x, y, z.
#pragma once
#include <cmath>

namespace zv {

struct PathPoint {
    float x = 0, y = 0, z = 0;

    friend PathPoint operator+(PathPoint a, PathPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend PathPoint operator-(PathPoint a, PathPoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend PathPoint operator*(PathPoint a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend PathPoint operator*(float s, PathPoint a) { return a * s; }
    friend bool operator==(PathPoint a, PathPoint b) = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Unit vector, or zero when the length is 1e-5 or less.
    PathPoint normalized() const {
        const float l = length();
        return l > 1e-5f ? PathPoint{x / l, y / l, z / l} : PathPoint{};
    }
};

}  // namespace zv
