// How a field type is read from data, written for dumps, and remapped when a tree is cloned.
// Specialise FieldTraits<T> in the module that defines T (a resource type needs nothing: resource
// references, std::shared_ptr<T>, load by path through Resources).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/data/Resources.hpp"

namespace zv {

using Json = nlohmann::json;
class GameObject;
class Transform;

// State of one load (a template or a scene file): where we are, for error messages, and the object
// references that are resolved once the whole tree exists.
struct LoadContext {
    std::string file;
    std::string objectPath;
    std::string field;
    // Finds an object by path inside the tree being loaded ("" or "." is the root of a template).
    std::function<GameObject*(std::string_view)> resolve;
    std::vector<std::function<void()>> fixups;
    int errors = 0;
    // Logs "<file>: <object path>: <field>: <message>" as an error.
    void error(std::string_view message);
};

// Source objects and components of a clone, mapped to their copies.
struct RemapTable {
    std::unordered_map<const Object*, Object*> map;
    Object* find(const Object* o) const {
        auto it = map.find(o);
        return it == map.end() ? nullptr : it->second;
    }
};

namespace detail {
bool readFloat(const Json& j, float& out);
GameObject* loadTemplateObject(std::string_view path);
}  // namespace detail

template <class T, class Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> {
    static void read(bool& v, const Json& j, LoadContext& ctx) {
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number_integer())
            v = j.get<int>() != 0;
        else
            ctx.error("expected a boolean");
    }
    static Json write(bool v) { return v; }
    static void remap(bool&, const RemapTable&) {}
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void read(T& v, const Json& j, LoadContext& ctx) {
        if (j.is_number_integer())
            v = j.get<T>();
        else if (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<T>(j.get<double>())))
            v = static_cast<T>(j.get<double>());
        else
            ctx.error("expected an integer");
    }
    static Json write(T v) { return v; }
    static void remap(T&, const RemapTable&) {}
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void read(T& v, const Json& j, LoadContext& ctx) {
        if (j.is_number())
            v = j.get<T>();
        else
            ctx.error("expected a number");
    }
    static Json write(T v) { return v; }
    static void remap(T&, const RemapTable&) {}
};

// Enums are stored as their integer value.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void read(T& v, const Json& j, LoadContext& ctx) {
        if (j.is_number_integer())
            v = static_cast<T>(j.get<std::underlying_type_t<T>>());
        else
            ctx.error("expected an enum value (integer)");
    }
    static Json write(T v) { return static_cast<std::underlying_type_t<T>>(v); }
    static void remap(T&, const RemapTable&) {}
};

template <>
struct FieldTraits<std::string> {
    static void read(std::string& v, const Json& j, LoadContext& ctx) {
        if (j.is_string())
            v = j.get<std::string>();
        else if (j.is_null())
            v.clear();
        else
            ctx.error("expected a string");
    }
    static Json write(const std::string& v) { return v; }
    static void remap(std::string&, const RemapTable&) {}
};

// [x, y]
template <>
struct FieldTraits<Vec2> {
    static void read(Vec2& v, const Json& j, LoadContext& ctx);
    static Json write(Vec2 v) { return Json::array({v.x, v.y}); }
    static void remap(Vec2&, const RemapTable&) {}
};
// [x, y] or [x, y, z]
template <>
struct FieldTraits<Vec3> {
    static void read(Vec3& v, const Json& j, LoadContext& ctx);
    static Json write(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
    static void remap(Vec3&, const RemapTable&) {}
};
// Euler degrees [x, y, z], or {"x","y","z","w"}.
template <>
struct FieldTraits<Quat> {
    static void read(Quat& v, const Json& j, LoadContext& ctx);
    static Json write(Quat v) {
        Vec3 e = v.eulerAngles();
        return Json::array({e.x, e.y, e.z});
    }
    static void remap(Quat&, const RemapTable&) {}
};
// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldTraits<Color> {
    static void read(Color& v, const Json& j, LoadContext& ctx);
    static Json write(Color v) { return Json::array({v.r, v.g, v.b, v.a}); }
    static void remap(Color&, const RemapTable&) {}
};
template <>
struct FieldTraits<Rect> {
    static void read(Rect& v, const Json& j, LoadContext& ctx);
    static Json write(Rect v) { return Json::array({v.x, v.y, v.width, v.height}); }
    static void remap(Rect&, const RemapTable&) {}
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void read(std::vector<T>& v, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) {
            ctx.error("expected a list");
            return;
        }
        // Sized first so that fixups may keep pointers to the elements.
        v.assign(j.size(), T{});
        std::string f = ctx.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.field = f + "[" + std::to_string(i) + "]";
            FieldTraits<T>::read(v[i], j[i], ctx);
        }
        ctx.field = f;
    }
    static Json write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const T& e : v) a.push_back(FieldTraits<T>::write(e));
        return a;
    }
    static void remap(std::vector<T>& v, const RemapTable& t) {
        for (T& e : v) FieldTraits<T>::remap(e, t);
    }
};

// A reference to an object (or its Transform, or a component of it): a path inside the same
// template or scene ("" the template's root, "Child/Sub", in a scene "Root/Child"), or
// {"template": "Prefabbricati/..."} for a template asset (any template source: "Maps/Mappa_1" is a
// tile map's template, see Resources::addTemplateSource). null clears it.
template <class T>
struct FieldTraits<Ref<T>> {
    static void read(Ref<T>& v, const Json& j, LoadContext& ctx) {
        v.reset();
        if (j.is_null()) return;
        GameObject* target = nullptr;
        if (j.is_object() && j.contains("template") && j["template"].is_string()) {
            target = detail::loadTemplateObject(j["template"].get<std::string>());
            if (!target) {
                ctx.error("template not found: " + j["template"].get<std::string>());
                return;
            }
            v = pick(target, ctx);
            return;
        }
        if (!j.is_string()) {
            ctx.error("expected an object path or {\"template\": path}");
            return;
        }
        std::string path = j.get<std::string>();
        Ref<T>* slot = &v;
        LoadContext* c = &ctx;
        std::string where = ctx.objectPath, field = ctx.field;
        ctx.fixups.push_back([slot, path, c, where, field] {
            GameObject* go = c->resolve ? c->resolve(path) : nullptr;
            std::string keepObj = c->objectPath, keepField = c->field;
            c->objectPath = where;
            c->field = field;
            if (!go)
                c->error("no object at path \"" + path + "\"");
            else
                *slot = pick(go, *c);
            c->objectPath = keepObj;
            c->field = keepField;
        });
    }
    static Json write(const Ref<T>& v) { return v ? Json("<ref>") : Json(nullptr); }
    static void remap(Ref<T>& v, const RemapTable& t) {
        if (T* p = v.get())
            if (Object* o = t.find(static_cast<const Object*>(p))) v = static_cast<T*>(o);
    }

private:
    static Ref<T> pick(GameObject* go, LoadContext& ctx);
};

// A resource reference by path under assets/Resources (a missing one logs and stays null).
template <class T>
struct FieldTraits<std::shared_ptr<T>> {
    static void read(std::shared_ptr<T>& v, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_string()) {
            ctx.error("expected a resource path");
            return;
        }
        v = Resources::load<T>(j.get<std::string>());
        if (!v) ctx.error("resource not found: " + j.get<std::string>());
    }
    static Json write(const std::shared_ptr<T>& v) { return v ? Json(Resources::pathOf(v.get())) : Json(nullptr); }
    static void remap(std::shared_ptr<T>&, const RemapTable&) {}
};

}  // namespace zv

#include "platform/core/GameObject.hpp"

namespace zv {
// A plain record read and written member by member: `members(v, f)` calls f(name, member) for
// each member in order. Reading takes any subset of the members; an unknown key is an error that
// names `what`.
template <class V, class Members>
void readMembers(V& v, const Json& j, LoadContext& ctx, Members&& members, std::string_view what) {
    if (!j.is_object()) {
        ctx.error("expected an object for " + std::string(what));
        return;
    }
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        members(v, [&](const char* name, auto& member) {
            if (key != name) return;
            known = true;
            FieldTraits<std::decay_t<decltype(member)>>::read(member, value, ctx);
        });
        if (!known) ctx.error("unknown member \"" + key + "\" of " + std::string(what));
    }
}

template <class V, class Members>
Json writeMembers(const V& v, Members&& members) {
    Json out = Json::object();
    members(v, [&](const char* name, const auto& member) {
        out[name] = FieldTraits<std::decay_t<decltype(member)>>::write(member);
    });
    return out;
}

template <class T>
Ref<T> FieldTraits<Ref<T>>::pick(GameObject* go, LoadContext& ctx) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return go;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &go->transform();
    } else {
        T* c = go->getComponent<T>();
        if (!c) ctx.error("object \"" + go->name() + "\" has no component of the field's type");
        return c;
    }
}
}  // namespace zv
