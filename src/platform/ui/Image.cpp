/*
 * Turns a sprite or a plain colour into quads: first the texture part and the fitted rectangle,
 * then the cut for the fill. Straight fills trim rectangle and texture by the same fraction, so
 * the picture is uncovered, not squeezed; radial fills build a fan of triangles round the centre.
 * Both rely on setFillAmount keeping the fraction in 0..1.
 */
#include "platform/ui/Image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>
#include "platform/core/GameObject.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/RectTransform.hpp"

namespace zv {
namespace {

// The point where a ray from the centre at `angle` (radians) leaves the rectangle.
Vec2 edgePoint(const Rect& r, float angle) {
    const Vec2 c = r.center();
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float hx = r.width / 2, hy = r.height / 2;
    // The nearer of the two edge distances wins: half sizes 50 and 25 at angle 0 give 50. An axis
    // the ray barely moves along is skipped to avoid dividing by zero; sine and cosine are not
    // both near zero, so the large start value is replaced.
    float t = 1e30f;
    if (std::fabs(dx) > 1e-6f) t = std::min(t, hx / std::fabs(dx));
    if (std::fabs(dy) > 1e-6f) t = std::min(t, hy / std::fabs(dy));
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::setFillAmount(float v) {
    // NaN is caught first because std::clamp would let it through.
    fillAmount_ = std::isnan(v) ? 0 : std::clamp(v, 0.f, 1.f);
}

void Image::fill(UiMesh& out) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Rect uv{0, 0, 1, 1};  // (u0, v0, u1, v1)
    std::shared_ptr<Texture> tex;
    if (sprite && sprite->texture) {
        tex = sprite->texture;
        const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
        // Pixels to texture fractions: a sprite 64 wide at x 64 in a 256 wide texture spans u 0.25
        // to 0.5.
        uv = {sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.xMax() / tw, sprite->rect.yMax() / th};
        if (preserveAspect && sprite->rect.height > 0 && r.height > 0) {
            const float aspect = sprite->rect.width / sprite->rect.height;
            const Vec2 c = r.center();
            // A rectangle wider than the sprite keeps its height: a square sprite in 200 by 100
            // draws 100 by 100, moved in by 50.
            if (r.width / r.height > aspect)
                r = {c.x - r.height * aspect / 2, r.y, r.height * aspect, r.height};
            else
                r = {r.x, c.y - r.width / aspect / 2, r.width, r.width / aspect};
        }
    }
    if (type != ImageType::Filled || fillAmount_ >= 1) {
        out.addRect(r, color, tex, uv);
        return;
    }
    if (fillAmount_ <= 0) return;
    const float f = fillAmount_;
    if (fillMethod == FillMethod::Horizontal) {
        // A quarter of a 200 wide rectangle is 50 units and a quarter of the u range.
        const float w = r.width * f, du = (uv.width - uv.x) * f;
        if (fillOrigin == 1)
            out.addRect({r.xMax() - w, r.y, w, r.height}, color, tex, {uv.width - du, uv.y, uv.width, uv.height});
        else
            out.addRect({r.x, r.y, w, r.height}, color, tex, {uv.x, uv.y, uv.x + du, uv.height});
    } else if (fillMethod == FillMethod::Vertical) {
        // v runs down while y runs up, so filling from the bottom takes the end of the v range and
        // from the top its beginning.
        const float h = r.height * f, dv = (uv.height - uv.y) * f;
        if (fillOrigin == 1)
            out.addRect({r.x, r.yMax() - h, r.width, h}, color, tex, {uv.x, uv.y, uv.width, uv.y + dv});
        else
            out.addRect({r.x, r.y, r.width, h}, color, tex, {uv.x, uv.height - dv, uv.width, uv.height});
    } else {
        fillRadial(out, r, uv);
    }
}

void Image::fillRadial(UiMesh& out, const Rect& r, const Rect& uv) const {
    // Angles for bottom, right, top and left with y up; clockwise therefore means falling angles.
    static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    const float start = kStart[std::clamp(fillOrigin, 0, 3)];
    const float dir = fillClockwise ? -1.f : 1.f;
    const float sweep = 2 * kPi * fillAmount_;
    // Sample the sweep finely, and at the corners it passes so the edge stays straight.
    std::vector<float> steps;
    // About 48 slices to the full circle: half a fill gives 24, and a tiny one still gets one.
    const int n = std::max(1, static_cast<int>(std::ceil(48 * fillAmount_)));
    for (int i = 0; i <= n; ++i) steps.push_back(sweep * static_cast<float>(i) / static_cast<float>(n));
    const Vec2 c = r.center();
    for (Vec2 corner : {Vec2{r.xMax(), r.yMax()}, Vec2{r.x, r.yMax()}, Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}}) {
        float a = std::atan2(corner.y - c.y, corner.x - c.x);
        // The corner's distance along the sweep. Adding 4 pi keeps fmod's input positive: from the
        // top, clockwise, a square's top-right corner comes out at pi / 4.
        float s = std::fmod((a - start) * dir + 4 * kPi, 2 * kPi);
        if (s > 0 && s < sweep) steps.push_back(s);
    }
    // Corners were appended at the end, but neighbouring entries must bound one slice.
    std::sort(steps.begin(), steps.end());
    auto uvAt = [&](Vec2 p) {
        const float fx = r.width > 0 ? (p.x - r.x) / r.width : 0, fy = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vec2{uv.x + (uv.width - uv.x) * fx, uv.height + (uv.y - uv.height) * fy};
    };
    std::shared_ptr<Texture> tex = sprite ? sprite->texture : nullptr;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const Vec2 a = edgePoint(r, start + dir * steps[i]), b = edgePoint(r, start + dir * steps[i + 1]);
        UiQuad q;
        q.texture = tex;
        q.color = color;
        // Repeating the last point folds the quad into a triangle.
        const Vec2 pts[4] = {c, a, b, b};
        for (int k = 0; k < 4; ++k) {
            q.p[k] = pts[k];
            q.uv[k] = uvAt(pts[k]);
        }
        out.quads.push_back(std::move(q));
    }
}

}  // namespace zv
