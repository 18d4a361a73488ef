// Small value types for the world: vectors, quaternions, colours, rectangles.
// Units: world units (100 sprite pixels each); angles in degrees unless a name says radians.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zv {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
// Length below which a vector counts as having no direction.
constexpr float kEpsilon = 1e-5f;

// Plain value type; the default is the zero vector. Division does not check for a zero divisor.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison per component, without tolerance, so values reached by different arithmetic
    // may differ.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which is enough for comparing distances: compare against the squared
    // limit.
    constexpr float sqrLength() const { return x * x + y * y; }
    // A vector no longer than kEpsilon becomes exactly zero instead of being blown up by the
    // division. Callers can therefore test the result for zero.
    Vec2 normalized() const {
        float l = length();
        return l > kEpsilon ? *this / l : Vec2{};
    }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // t is not clamped, so values outside 0..1 extrapolate; Color::lerp and math::lerp do clamp.
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

// Three-component counterpart of Vec2. A Vec2 converts implicitly with z = 0, while the way back
// needs xy(), so dropping z is always visible in the code.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: 2D code passes Vec2 freely, as the game does
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    // Same zero rule as Vec2. Quat::angleAxis and Quat::lookRotation depend on it, as they test
    // the squared length against exactly 0 to detect a missing direction.
    Vec3 normalized() const {
        float l = length();
        return l > kEpsilon ? *this / l : Vec3{};
    }
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: cross(a, b) is -cross(b, a). cross(right, up) gives forward, (0, 0, 1),
    // and parallel inputs give zero.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component, unlike dot, which sums the products.
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Steps at most maxDelta along the straight line and never past the target: from 0 to 10 on x
    // with 3 gives 3.
    static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

// Unit quaternion. An all-zero quaternion (a default-initialised field in data) counts as identity.
struct Quat {
    // w defaults to 1, so a default-constructed value is identity and not the all-zero form.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    // Rotation by Euler angles in degrees, applied z first, then x, then y (as the game's data expects).
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
    // The axis need not be unit length; one too short to normalise yields identity.
    static Quat angleAxis(float deg, Vec3 axis);
    // Turns +z towards forward with +y as near to up as possible. A zero forward yields identity.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    static Quat fromToRotation(Vec3 from, Vec3 to);
    // Turns by at most maxDegrees along the shorter way; a negative limit does not turn away,
    // because slerp clamps t at 0.
    static Quat rotateTowards(Quat from, Quat to, float maxDegrees);
    static Quat slerp(Quat a, Quat b, float t);
    // Angle between two rotations in degrees, from 0 to 180.
    static float angle(Quat a, Quat b);
    // Does not normalise, so it equals the cosine of half the angle between the rotations only for
    // unit inputs.
    static float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
    Quat inverse() const;
    Quat normalized() const;
    // Exact test for the all-zero form, which has no length to divide by; the operations that
    // accept it replace it with identity.
    bool isZero() const { return x == 0 && y == 0 && z == 0 && w == 0; }
    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    // Same rotation: q and -q turn alike, so the sign is ignored.
    bool operator==(const Quat& o) const { return std::fabs(dot(normalized(), o.normalized())) > 1.0f - 1e-6f; }
};

// Float channels, nominally 0 to 1. The arithmetic does not clamp, so sums may exceed 1 and
// differences may be negative; toRgba8 clamps on output.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Scales alpha along with the colour channels, so halving an opaque colour also makes its
    // alpha 0.5.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Two colours are equal when their squared RGBA distance is below 1e-10, as the game compares them.
    bool operator==(const Color& o) const {
        // Alpha counts too. A step of 1/255 in one channel gives about 1.5e-5, far above the
        // limit, so neighbouring 8-bit colours stay different.
        Color d = *this - o;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
    static Color lerp(Color a, Color b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    // From 8-bit channels.
    static constexpr Color rgba8(int r, int g, int b, int a = 255) {
        // No range check here: 255 maps to 1 and 128 to about 0.502, which toRgba8 turns back into
        // 128.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    std::uint32_t toRgba8() const;
};

// Axis-aligned rectangle stored as its minimum corner and size. contains and overlaps expect width
// and height not to be negative.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // The minimum edges are inside and the maximum edges outside, so a point on the border between
    // two adjacent rectangles belongs to one of them. With zero width or height nothing is
    // contained.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons: rectangles that merely share an edge do not overlap.
    constexpr bool overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

namespace math {
inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// Stays between a and b for any t outside 0..1; lerpUnclamped extrapolates.
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
inline float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Position of v between a and b, also for descending ranges: both (10, 20, 15) and (20, 10, 15)
// give 0.5. Equal ends return 0 instead of dividing by zero.
inline float inverseLerp(float a, float b, float v) {
    return a != b ? clamp01((v - a) / (b - a)) : 0.0f;
}
inline float moveTowards(float cur, float target, float maxDelta) {
    // Checked first so that the step cannot overshoot and the target is hit exactly.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Wraps t into [0, length).
inline float repeat(float t, float length) {
    // floor rounds down, so negative input wraps upwards: repeat(-30, 360) is 330. The clamp
    // absorbs rounding errors at the ends. A length of 0 would divide by zero.
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Runs up to length and back over a period of twice that. With length 3, t = 4 gives 3 - |4 - 3| =
// 2.
inline float pingPong(float t, float length) {
    t = repeat(t, length * 2);
    return length - std::fabs(t - length);
}
// Shortest signed turn from a to b in degrees: 350 to 10 gives 20, 10 to 350 gives -20. A half
// turn comes out as 180.
inline float deltaAngle(float a, float b) {
    float d = repeat(b - a, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
inline bool approximately(float a, float b) {
    // The tolerance is relative, with a fixed minimum of 8e-6 so that values near zero can still
    // match. The relative part takes over above a magnitude of 8; near 1000 it is about 0.001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
// Smooth approach of `target` with a critically damped spring; `velocity` carries state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed = INFINITY);
// Keep one velocity vector per smoothed value, starting at zero for a value at rest.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed = INFINITY);
}  // namespace math

}  // namespace zv
