/*
 * Implements the longer vector, quaternion, colour and smoothing calculations. Quaternion
 * functions mostly normalise their inputs first, which also turns an all-zero value into identity,
 * and degenerate directions get explicit fallbacks instead of a division by zero. Rotations are
 * built through angleAxis or from a matrix, and rotateTowards combines angle with slerp.
 * smoothDamp keeps its state in the caller's velocity, so the same variable must be passed on
 * every step.
 */
#include "platform/core/Math.hpp"

namespace zv {

Vec3 Vec3::moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = d.length();
    // Returning the target itself gives an exact arrival, and the length test avoids dividing by
    // nearly zero.
    if (len <= maxDelta || len < kEpsilon) return target;
    return current + d / len * maxDelta;
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // Applied z, then x, then y: q = qy * qx * qz.
    auto axis = [](float deg, Vec3 a) { return angleAxis(deg, a); };
    return axis(yDeg, {0, 1, 0}) * axis(xDeg, {1, 0, 0}) * axis(zDeg, {0, 0, 1});
}

Quat Quat::angleAxis(float deg, Vec3 axis) {
    Vec3 n = axis.normalized();
    if (n.sqrLength() == 0) return identity();
    // A quaternion stores half the angle: 90 degrees about z gives z and w of about 0.707 each.
    float h = deg * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::normalized() const {
    if (isZero()) return identity();
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    return {x / l, y / l, z / l, w / l};
}

// Negating the vector part inverts only a unit quaternion, hence the normalisation first.
Quat Quat::inverse() const {
    Quat n = normalized();
    return {-n.x, -n.y, -n.z, n.w};
}

// The product applies the right operand first, then the left one.
Quat Quat::operator*(Quat o) const {
    Quat a = isZero() ? identity() : *this;
    Quat b = o.isZero() ? identity() : o;
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expands q * v * inverse(q) into two cross products. That form holds only for unit length, and
// apart from the zero case nothing is normalised here.
Vec3 Quat::operator*(Vec3 v) const {
    Quat q = isZero() ? identity() : *this;
    Vec3 u{q.x, q.y, q.z};
    Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * q.w + Vec3::cross(u, t);
}

Vec3 Quat::eulerAngles() const {
    Quat q = normalized();
    // Inverse of q = qy * qx * qz: rotation matrix entries for that order.
    float sinx = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the value slightly past 1, where asin would return NaN.
    sinx = std::clamp(sinx, -1.0f, 1.0f);
    float ex, ey, ez;
    ex = std::asin(sinx);
    if (std::fabs(sinx) < 0.99999f) {
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told
        // apart. The whole turn goes to y and z becomes 0: euler(90, 30, 10) reads back as about
        // (90, 20, 0).
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0;
    }
    auto wrap = [](float rad) {
        float d = rad * kRad2Deg;
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        // Snaps a value just under a full turn to 0, so tiny negative angles do not read as almost
        // 360.
        if (d >= 360.0f - 1e-4f) d = 0;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.sqrLength() == 0) return identity();
    Vec3 r = Vec3::cross(up, f).normalized();
    // An up vector that is zero or parallel to forward defines no right axis, so the shortest turn
    // from +z is used and the roll is whatever that turn yields.
    if (r.sqrLength() == 0) return fromToRotation({0, 0, 1}, f);
    Vec3 u = Vec3::cross(f, r);
    // Matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times a component chosen to be well away from zero. Looking
    // along -z with up +y gives a trace of -1 and m11 = 1, so the y branch runs with s = 4 and
    // yields (0, 1, 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized(), b = to.normalized();
    float d = Vec3::dot(a, b);
    if (d > 1.0f - 1e-6f) return identity();
    // Opposite vectors have no unique turning axis and their cross product vanishes. Any
    // perpendicular axis works; the y axis is the substitute when the input lies along x.
    if (d < -1.0f + 1e-6f) {
        Vec3 axis = Vec3::cross({1, 0, 0}, a);
        if (axis.sqrLength() < 1e-6f) axis = Vec3::cross({0, 1, 0}, a);
        return angleAxis(180.0f, axis);
    }
    Vec3 c = Vec3::cross(a, b);
    // Adding 1 to the dot product yields the half-angle rotation after normalising: perpendicular
    // inputs give w = 1 and a vector part of length 1, which is 90 degrees. A zero input ends up
    // as identity.
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quat::angle(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign is dropped and the result stays within 0 to 180
    // degrees.
    float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    a = a.normalized();
    b = b.normalized();
    t = std::clamp(t, 0.0f, 1.0f);
    float d = dot(a, b);
    // Flipping one sign makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) approaches zero, so a normalised linear blend replaces
    // the division.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegrees) {
    float ang = angle(from, to);
    if (ang == 0.0f) return to.normalized();
    // With 90 degrees to go and a limit of 30, t is 1/3. The zero angle was handled above to avoid
    // dividing by it.
    return slerp(from, to, std::min(1.0f, maxDegrees / ang));
}

// Packs red into the highest byte and alpha into the lowest. Channels are clamped and rounded, so
// 0.5 becomes 128 and opaque red is 0xFF0000FF.
std::uint32_t Color::toRgba8() const {
    auto c = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

namespace math {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Polynomial approximation of exp(-x), the decay over this step. With smoothTime 0.5 and dt
    // 0.1, omega is 4, x is 0.4 and e about 0.67; going from 0 to 10 at rest, the first step
    // returns about 0.62.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; the default infinite maxSpeed leaves it unchanged.
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Compares against the saved target, since target was moved by the clamp. Once the result
    // passes it, the value lands exactly there and the velocity drops to zero.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : 0.0f;
    }
    return out;
}

// Each axis is damped by itself, so maxSpeed caps every component rather than the length of the
// movement.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, dt, maxSpeed),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, dt, maxSpeed),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, dt, maxSpeed)};
}

}  // namespace math
}  // namespace zv
