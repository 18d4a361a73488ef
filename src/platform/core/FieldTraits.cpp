/*
 * Turns JSON values into the engine's math and colour types, and reports values of the wrong shape
 * through the load context. Each read() parses into local variables and assigns the field only
 * once everything has been accepted, so a rejected value leaves the field as it was. Errors are
 * logged and counted rather than thrown, which lets a load go on and report further mistakes.
 */
#include "platform/core/FieldTraits.hpp"

#include <cstdio>

#include "platform/core/Log.hpp"

namespace zv {

void LoadContext::error(std::string_view message) {
    ++errors;
    std::string line = file;
    // Empty parts are left out together with their separator, so an error outside any object reads
    // "file: message".
    if (!objectPath.empty()) line += ": " + objectPath;
    if (!field.empty()) line += ": " + field;
    line += ": ";
    line += message;
    Log::error(line);
}

namespace detail {

bool readFloat(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

GameObject* loadTemplateObject(std::string_view path) {
    return Resources::load<GameObject>(path);
}

}  // namespace detail

namespace {
bool readFloats(const Json& j, float* out, std::size_t minN, std::size_t maxN) {
    // `out` needs room for maxN floats. Entries past the end of a shorter array are not touched,
    // which is how the callers' initial values serve as defaults.
    if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!detail::readFloat(j[i], out[i])) return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void FieldTraits<Vec2>::read(Vec2& v, const Json& j, LoadContext& ctx) {
    float f[2] = {0, 0};
    if (!readFloats(j, f, 2, 2)) return ctx.error("expected [x, y]");
    v = {f[0], f[1]};
}

void FieldTraits<Vec3>::read(Vec3& v, const Json& j, LoadContext& ctx) {
    // With two numbers z stays 0: [3, 4] becomes (3, 4, 0).
    float f[3] = {0, 0, 0};
    if (!readFloats(j, f, 2, 3)) return ctx.error("expected [x, y] or [x, y, z]");
    v = {f[0], f[1], f[2]};
}

void FieldTraits<Quat>::read(Quat& v, const Json& j, LoadContext& ctx) {
    if (j.is_object()) {
        float x = 0, y = 0, z = 0, w = 1;
        // Missing members fall back to the identity rotation, so {} is no rotation and {"z": 1} is
        // (0, 0, 1, 1) before normalising, a quarter turn about z.
        if (!detail::readFloat(j.value("x", Json(0)), x) || !detail::readFloat(j.value("y", Json(0)), y) ||
            !detail::readFloat(j.value("z", Json(0)), z) || !detail::readFloat(j.value("w", Json(1)), w))
            return ctx.error("expected a quaternion {x, y, z, w}");
        v = Quat{x, y, z, w}.normalized();
        return;
    }
    // A bare number is a turn about z in degrees, the same as [0, 0, n].
    if (j.is_number()) {
        v = Quat::euler(0, 0, j.get<float>());
        return;
    }
    float f[3] = {0, 0, 0};
    if (!readFloats(j, f, 3, 3)) return ctx.error("expected Euler degrees [x, y, z]");
    v = Quat::euler(f[0], f[1], f[2]);
}

void FieldTraits<Color>::read(Color& v, const Json& j, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) return ctx.error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        // Alpha starts opaque for the six-digit form: "#ff8000" gives 255, 128, 0, 255. The
        // leading # is optional.
        int ch[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < s.size() / 2; ++i) {
            int hi = hexDigit(s[i * 2]), lo = hexDigit(s[i * 2 + 1]);
            if (hi < 0 || lo < 0) return ctx.error("bad hexadecimal colour \"" + j.get<std::string>() + "\"");
            ch[i] = hi * 16 + lo;
        }
        v = Color::rgba8(ch[0], ch[1], ch[2], ch[3]);
        return;
    }
    // Three numbers leave alpha at 1.
    float f[4] = {1, 1, 1, 1};
    if (!readFloats(j, f, 3, 4)) return ctx.error("expected [r, g, b, a] in 0..1 or \"#rrggbbaa\"");
    v = {f[0], f[1], f[2], f[3]};
}

void FieldTraits<Rect>::read(Rect& v, const Json& j, LoadContext& ctx) {
    float f[4] = {0, 0, 0, 0};
    if (!readFloats(j, f, 4, 4)) return ctx.error("expected [x, y, width, height]");
    v = {f[0], f[1], f[2], f[3]};
}

}  // namespace zv
