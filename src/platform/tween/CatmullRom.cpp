#include "platform/tween/CatmullRom.hpp"

#include <algorithm>

namespace zv {

namespace {

constexpr int kSamplesPerSegment = 32;

Vec3 curve(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((-1 * a + 3 * b - 3 * c + d) * u3 + (2 * a - 5 * b + 4 * c - d) * u2 + (c - a) * u + 2 * b);
}

Vec3 curveDerivative(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    return 0.5f * ((-1 * a + 3 * b - 3 * c + d) * (3 * u * u) + (2 * a - 5 * b + 4 * c - d) * (2 * u) + (c - a));
}

}  // namespace

CatmullRom::CatmullRom(std::vector<Vec3> nodes) : nodes_(std::move(nodes)) {
    closed_ = nodes_.size() >= 3 && nodes_.front() == nodes_.back();
    measure();
}

Vec3 CatmullRom::control(int i) const {
    const int n = static_cast<int>(nodes_.size());
    if (i >= 0 && i < n) return nodes_[static_cast<std::size_t>(i)];
    if (closed_) return i < 0 ? nodes_[static_cast<std::size_t>(n - 2)] : nodes_[1];
    // Reflect the neighbour through the end node, so the end segment keeps its own direction.
    if (i < 0) return 2 * nodes_[0] - nodes_[1];
    return 2 * nodes_[static_cast<std::size_t>(n - 1)] - nodes_[static_cast<std::size_t>(n - 2)];
}

Vec3 CatmullRom::pointAt(float t) const {
    if (nodes_.empty()) return {};
    if (nodes_.size() == 1) return nodes_[0];
    const int segments = static_cast<int>(nodes_.size()) - 1;
    t = std::clamp(t, 0.0f, 1.0f);
    const int s = std::min(static_cast<int>(t * static_cast<float>(segments)), segments - 1);
    const float u = t * static_cast<float>(segments) - static_cast<float>(s);
    return curve(control(s - 1), control(s), control(s + 1), control(s + 2), u);
}

Vec3 CatmullRom::tangentAt(float t) const {
    if (nodes_.size() < 2) return {};
    const int segments = static_cast<int>(nodes_.size()) - 1;
    t = std::clamp(t, 0.0f, 1.0f);
    const int s = std::min(static_cast<int>(t * static_cast<float>(segments)), segments - 1);
    const float u = t * static_cast<float>(segments) - static_cast<float>(s);
    return curveDerivative(control(s - 1), control(s), control(s + 1), control(s + 2), u).normalized();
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
    const auto it = std::lower_bound(arcTable_.begin(), arcTable_.end(), distance);
    if (it == arcTable_.begin()) return 0;
    const std::size_t i = static_cast<std::size_t>(it - arcTable_.begin());
    const float before = arcTable_[i - 1], after = arcTable_[i];
    const float within = after > before ? (distance - before) / (after - before) : 0.0f;
    return (static_cast<float>(i - 1) + within) / static_cast<float>(arcTable_.size() - 1);
}

}  // namespace zv
