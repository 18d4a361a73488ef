/*
 * Turns a polygon outline into convex Box2D shapes. convexPieces drops repeated points, makes the
 * outline counter-clockwise, then fans a convex polygon or clips any other into triangles and
 * joins neighbours greedily; makeShapes moves the result into the body's frame. Until the last
 * step a piece is a list of indices into the one cleaned point list, so shared edges are found by
 * comparing indices, not coordinates.
 */
#include "platform/physics/PolygonCollider2D.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"

namespace zv {

namespace {
using Poly = std::vector<int>;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects counter-clockwise corners. The small negative tolerance lets straight corners and
// rounding noise pass.
bool convex(const Poly& p, const std::vector<Vec2>& v) {
    int n = static_cast<int>(p.size());
    for (int i = 0; i < n; ++i)
        if (cross(v[p[i]], v[p[(i + 1) % n]], v[p[(i + 2) % n]]) < -1e-7f) return false;
    return true;
}

// Needs a counter-clockwise triangle; a point on the border counts as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
std::vector<Poly> triangulate(const std::vector<Vec2>& v) {
    std::vector<Poly> tris;
    Poly ring(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) ring[i] = static_cast<int>(i);
    while (ring.size() > 3) {
        int n = static_cast<int>(ring.size());
        bool clipped = false;
        for (int i = 0; i < n && !clipped; ++i) {
            int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            // A reflex or straight corner is no ear; it stays in the ring until clipping a
            // neighbour changes its turn.
            if (cross(v[a], v[b], v[c]) <= 0) continue;
            bool empty = true;
            for (int k : ring)
                if (k != a && k != b && k != c && insideTriangle(v[k], v[a], v[b], v[c])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            tris.push_back({a, b, c});
            ring.erase(ring.begin() + i);
            clipped = true;
        }
        // Without an ear the ring cannot shrink and the loop would never end, so the triangles cut
        // so far are returned and the rest of the ring is dropped.
        if (!clipped) {
            Log::warning("Physics: a polygon collider crosses itself; only part of it is kept");
            return tris;
        }
    }
    tris.push_back(ring);
    return tris;
}

// Joins two pieces that share an edge when the result stays convex and small enough.
bool tryMerge(Poly& a, const Poly& b, const std::vector<Vec2>& v, int maxCorners) {
    if (static_cast<int>(a.size() + b.size()) - 2 > maxCorners) return false;
    int na = static_cast<int>(a.size()), nb = static_cast<int>(b.size());
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears in opposite directions.
            // For a = {0,1,2} and b = {0,2,3} it is found at i = 2, j = 0, and the merged piece is
            // {0,1,2,3}.
            if (a[i] != b[(j + 1) % nb] || a[(i + 1) % na] != b[j]) continue;
            Poly merged;
            for (int k = 0; k < na; ++k) merged.push_back(a[(i + 1 + k) % na]);  // a[i+1] .. a[i]
            for (int k = 2; k < nb; ++k) merged.push_back(b[(j + k) % nb]);      // b's corners past the edge
            if (!convex(merged, v)) return false;
            a = std::move(merged);
            return true;
        }
    return false;
}
}  // namespace

void PolygonCollider2D::setPoints(std::vector<Vec2> p) {
    points_ = std::move(p);
    markDirty();
}

std::vector<std::vector<Vec2>> PolygonCollider2D::convexPieces(const std::vector<Vec2>& input, int maxCorners) {
    std::vector<Vec2> v;
    for (Vec2 p : input)
        if (v.empty() || (p - v.back()).sqrLength() > 1e-12f) v.push_back(p);
    while (v.size() > 1 && (v.front() - v.back()).sqrLength() <= 1e-12f) v.pop_back();
    if (v.size() < 3 || maxCorners < 3) return {};
    float area = 0;
    for (std::size_t i = 0; i < v.size(); ++i) area += cross({}, v[i], v[(i + 1) % v.size()]);
    if (std::fabs(area) < 1e-9f) return {};
    // The convexity test, the ear test and the edge matching all rely on counter-clockwise order.
    if (area < 0) std::reverse(v.begin(), v.end());

    Poly all(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) all[i] = static_cast<int>(i);
    std::vector<Poly> pieces;
    if (convex(all, v)) {
        // A fan from the first corner: each piece takes up to maxCorners - 2 new corners.
        int n = static_cast<int>(v.size());
        // Neighbouring pieces share a corner: ten corners with a limit of eight give 0..7, then 0,
        // 7, 8, 9.
        for (int i = 1; i < n - 1; i += maxCorners - 2) {
            Poly p{0};
            for (int k = i; k <= std::min(n - 1, i + maxCorners - 2); ++k) p.push_back(k);
            pieces.push_back(p);
        }
    } else {
        pieces = triangulate(v);
        // Each merge erases a piece and shifts the later indices, so the search restarts until a
        // full pass joins nothing.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t i = 0; i < pieces.size() && !merged; ++i)
                for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j)
                    if (tryMerge(pieces[i], pieces[j], v, maxCorners)) {
                        pieces.erase(pieces.begin() + static_cast<long>(j));
                        merged = true;
                    }
        }
    }
    std::vector<std::vector<Vec2>> out;
    for (auto& p : pieces) {
        std::vector<Vec2> pts;
        for (int k : p) pts.push_back(v[k]);
        out.push_back(std::move(pts));
    }
    return out;
}

void PolygonCollider2D::makeShapes(const ShapeFrame& f, std::vector<std::unique_ptr<b2Shape>>& out) const {
    for (auto& piece : convexPieces(points_)) {
        std::vector<b2Vec2> pts;
        for (Vec2 p : piece) pts.push_back(f.point(p + offset()));
        if (auto s = polygon(pts)) out.push_back(std::move(s));
    }
}

}  // namespace zv
