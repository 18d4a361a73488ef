// Each component type describes itself once: its name, a factory, its fields (read from data, copied
// between two components, dumped) and its methods callable by name (timers, animation events, UI).
//
//   registry.add<Pollice>("Pollice").field("velocita", &Pollice::velocita).method("Ferma", &Pollice::ferma);
//
// Registering a name or a type twice is a bug and is refused with an error. Each subsystem folder has
// one register function that is safe to call more than once.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/FieldTraits.hpp"

namespace zv {

namespace detail {
bool fieldNameAllowed(const std::string& type, const std::string& field);
}

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
    std::function<Json(const Component&)> write;
    std::function<void(const Component&, Component&)> copy;
    std::function<void(Component&, const RemapTable&)> remap;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    const TypeInfo* base = nullptr;

    const FieldInfo* field(std::string_view n) const;
    const MethodInfo* method(std::string_view n) const;
    // Own fields and the bases', bases first.
    std::vector<const FieldInfo*> allFields() const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo* info) : info_(info) {}

    // Inherits the fields and methods of a registered base type.
    template <class B>
    TypeBuilder& base();

    template <class F>
    TypeBuilder& field(std::string name, F T::*member) {
        if (!info_ || !fieldNameFree(name)) return *this;
        FieldInfo f;
        f.name = name;
        f.read = [member, name](Component& c, const Json& j, LoadContext& ctx) {
            if (ctx.field.empty()) ctx.field = name;  // callers that name it themselves keep theirs
            FieldTraits<F>::read(static_cast<T&>(c).*member, j, ctx);
        };
        f.write = [member](const Component& c) { return FieldTraits<F>::write(static_cast<const T&>(c).*member); };
        f.copy = [member](const Component& s, Component& d) {
            static_cast<T&>(d).*member = static_cast<const T&>(s).*member;
        };
        f.remap = [member](Component& c, const RemapTable& t) { FieldTraits<F>::remap(static_cast<T&>(c).*member, t); };
        info_->fields.push_back(std::move(f));
        return *this;
    }

    // A field read and written through accessors (for engine components that keep derived state).
    template <class F>
    TypeBuilder& property(std::string name, F (T::*getter)() const, void (T::*setter)(F)) {
        if (!info_ || !fieldNameFree(name)) return *this;
        FieldInfo f;
        f.name = name;
        f.read = [getter, setter, name](Component& c, const Json& j, LoadContext& ctx) {
            if (ctx.field.empty()) ctx.field = name;
            F v = (static_cast<T&>(c).*getter)();
            FieldTraits<F>::read(v, j, ctx);
            (static_cast<T&>(c).*setter)(v);
        };
        f.write = [getter](const Component& c) { return FieldTraits<F>::write((static_cast<const T&>(c).*getter)()); };
        f.copy = [getter, setter](const Component& s, Component& d) {
            (static_cast<T&>(d).*setter)((static_cast<const T&>(s).*getter)());
        };
        f.remap = [getter, setter](Component& c, const RemapTable& t) {
            F v = (static_cast<T&>(c).*getter)();
            FieldTraits<F>::remap(v, t);
            (static_cast<T&>(c).*setter)(v);
        };
        info_->fields.push_back(std::move(f));
        return *this;
    }

    TypeBuilder& method(std::string name, void (T::*fn)()) {
        if (info_) info_->methods.push_back({std::move(name), [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

private:
    // "type" and "enabled" are the keys of a component itself in data: a field of that name could
    // never be read, so registering one is refused.
    bool fieldNameFree(const std::string& name) const { return detail::fieldNameAllowed(info_->name, name); }
    TypeInfo* info_;
};

class TypeRegistry {
public:
    static TypeRegistry& instance();

    template <class T>
    TypeBuilder<T> add(std::string name) {
        std::function<std::unique_ptr<Component>()> make;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            make = [] { return std::make_unique<T>(); };
        return TypeBuilder<T>(insert(std::move(name), typeid(T), std::move(make)));
    }
    template <class T>
    const TypeInfo* find() const {
        return find(std::type_index(typeid(T)));
    }
    const TypeInfo* find(std::type_index type) const;
    const TypeInfo* find(std::string_view name) const;
    // The most derived registered type of a live component.
    const TypeInfo* typeOf(const Component& c) const { return find(std::type_index(typeid(c))); }

    // Copies every registered field (bases' included) from `src` to `dst`; both of one type.
    bool copyFields(const Component& src, Component& dst) const;
    // Calls a registered method by name; false (nothing called) when the type has none of that name.
    bool callMethod(Component& c, std::string_view method) const;

private:
    TypeInfo* insert(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> make);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::base() {
    static_assert(std::is_base_of_v<B, T>);
    if (info_) info_->base = TypeRegistry::instance().find<B>();
    return *this;
}

}  // namespace zv
