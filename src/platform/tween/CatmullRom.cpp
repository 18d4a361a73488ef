/*
 * Evaluates a smooth curve by finding the segment that holds a fraction and blending the four
 * nodes around it. The constructor stores the nodes, then samples the curve into a table of
 * cumulative lengths. A distance query searches that table and returns a fraction, which goes
 * through the same evaluation as any other. The static evaluation keeps nothing, so it tests for a
 * closed list at each call.
 */
#include "platform/tween/CatmullRom.hpp"

#include <algorithm>

namespace zv {

namespace {

constexpr int kSamplesPerSegment = 32;

// Gives b at u = 0 and c at u = 1; a and d only bend the way between them.
Vec3 curve(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((-1 * a + 3 * b - 3 * c + d) * u3 + (2 * a - 5 * b + 4 * c - d) * u2 + (c - a) * u + 2 * b);
}

// Derivative by u, not by t: the constant factor of the segment count is absent, which does not
// matter because tangentAt() normalizes.
Vec3 curveDerivative(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    return 0.5f * ((-1 * a + 3 * b - 3 * c + d) * (3 * u * u) + (2 * a - 5 * b + 4 * c - d) * (2 * u) + (c - a));
}

// The comparison is exact, and two equal nodes do not count as a loop.
bool isClosed(const std::vector<Vec3>& nodes) {
    return nodes.size() >= 3 && nodes.front() == nodes.back();
}

// Node i of the extended list: index -1 and n are the phantom ends that shape the first and last segment.
Vec3 control(const std::vector<Vec3>& nodes, bool closed, int i) {
    const int n = static_cast<int>(nodes.size());
    if (i >= 0 && i < n) return nodes[static_cast<std::size_t>(i)];
    // The first and last node are the same point, so skip the duplicate: for A B C A, index -1 is
    // C and index 4 is B.
    if (closed) return i < 0 ? nodes[static_cast<std::size_t>(n - 2)] : nodes[1];
    // Reflect the neighbour through the end node, so the end segment keeps its own direction.
    if (i < 0) return 2 * nodes[0] - nodes[1];
    return 2 * nodes[static_cast<std::size_t>(n - 1)] - nodes[static_cast<std::size_t>(n - 2)];
}

// The segment holding fraction t and the fraction u within it.
struct SegmentAt {
    int s;
    float u;
};
// Needs at least two nodes; the callers return early for fewer.
SegmentAt segmentAt(std::size_t nodeCount, float t) {
    const int segments = static_cast<int>(nodeCount) - 1;
    t = std::clamp(t, 0.0f, 1.0f);
    // With 5 nodes, t = 0.6 gives segment 2 and u = 0.4. At t = 1 the product is 4, and the cap
    // turns it into segment 3 with u = 1.
    const int s = std::min(static_cast<int>(t * static_cast<float>(segments)), segments - 1);
    return {s, t * static_cast<float>(segments) - static_cast<float>(s)};
}

}  // namespace

CatmullRom::CatmullRom(std::vector<Vec3> nodes) : nodes_(std::move(nodes)) {
    closed_ = isClosed(nodes_);
    measure();
}

Vec3 CatmullRom::evaluate(const std::vector<Vec3>& nodes, float t) {
    if (nodes.empty()) return {};
    if (nodes.size() == 1) return nodes[0];
    const bool closed = isClosed(nodes);
    const auto [s, u] = segmentAt(nodes.size(), t);
    return curve(control(nodes, closed, s - 1), control(nodes, closed, s), control(nodes, closed, s + 1),
                 control(nodes, closed, s + 2), u);
}

Vec3 CatmullRom::tangentAt(float t) const {
    if (nodes_.size() < 2) return {};
    const auto [s, u] = segmentAt(nodes_.size(), t);
    const auto c = [this](int i) { return control(nodes_, closed_, i); };
    return curveDerivative(c(s - 1), c(s), c(s + 1), c(s + 2), u).normalized();
}
void CatmullRom::measure() {
    arcTable_.clear();
    length_ = 0;
    if (nodes_.size() < 2) return;
    const int samples = kSamplesPerSegment * (static_cast<int>(nodes_.size()) - 1);
    arcTable_.reserve(static_cast<std::size_t>(samples) + 1);
    arcTable_.push_back(0);
    Vec3 previous = pointAt(0);
    for (int i = 1; i <= samples; ++i) {
        const Vec3 p = pointAt(static_cast<float>(i) / static_cast<float>(samples));
        length_ += (p - previous).length();
        arcTable_.push_back(length_);
        previous = p;
    }
}

float CatmullRom::fractionAtDistance(float distance) const {
    if (arcTable_.size() < 2 || length_ <= 0) return distance > 0 ? 1.0f : 0.0f;
    distance = std::clamp(distance, 0.0f, length_);
    // The last entry equals length_, so a clamped distance is found within the table.
    const auto it = std::lower_bound(arcTable_.begin(), arcTable_.end(), distance);
    if (it == arcTable_.begin()) return 0;
    const std::size_t i = static_cast<std::size_t>(it - arcTable_.begin());
    const float before = arcTable_[i - 1], after = arcTable_[i];
    const float within = after > before ? (distance - before) / (after - before) : 0.0f;
    // With 33 entries, halfway between entries 8 and 9 gives 8.5 / 32 = 0.266.
    return (static_cast<float>(i - 1) + within) / static_cast<float>(arcTable_.size() - 1);
}

}  // namespace zv
