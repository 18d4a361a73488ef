// A smooth curve through ordered nodes (uniform Catmull-Rom), the shape of a named path.
//
// Parameter: the fraction t in [0, 1] is spread evenly over the segments, not over arc length, as common
// path tools do: with n nodes, node k sits exactly at t = k / (n - 1) whatever the segment lengths, so a
// follower covering a fixed fraction per second moves faster on long segments. Use pointAtDistance() for
// even speed.
// Ends: the curve starts at the first node and ends at the last; beyond them it continues each end
// segment's direction. A path whose last node equals its first is closed: it wraps round smoothly.
#pragma once
#include <vector>

#include "platform/core/Math.hpp"

namespace zv {

class CatmullRom {
public:
    CatmullRom() = default;
    explicit CatmullRom(std::vector<Vec3> nodes);

    const std::vector<Vec3>& nodes() const { return nodes_; }
    bool closed() const { return closed_; }

    // Point at fraction t (clamped to [0, 1]); 0 = first node, 1 = last. No nodes: the origin.
    Vec3 pointAt(float t) const { return evaluate(nodes_, t); }
    // The same for a node list used once (no length is measured): for callers that move the nodes
    // every frame.
    static Vec3 evaluate(const std::vector<Vec3>& nodes, float t);
    // Unit direction of travel at fraction t (forward, from first to last node); zero where the curve
    // stands still (one node, or repeated nodes).
    Vec3 tangentAt(float t) const;

    // Length along the curve in world units, measured once at construction on a fine polyline.
    float length() const { return length_; }
    // Fraction at which the curve has covered `distance` (clamped to [0, length()]); for even-speed moves.
    float fractionAtDistance(float distance) const;
    Vec3 pointAtDistance(float distance) const { return pointAt(fractionAtDistance(distance)); }

private:
    void measure();

    std::vector<Vec3> nodes_;
    bool closed_ = false;
    float length_ = 0;
    // Cumulative length at evenly spaced fractions, for fractionAtDistance().
    std::vector<float> arcTable_;
};

}  // namespace zv
