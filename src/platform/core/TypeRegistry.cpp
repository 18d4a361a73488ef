/*
 * Keeps one TypeInfo per registered component class and finds it by name or by C++ type. insert()
 * creates the entry that TypeBuilder then fills; later, copyFields and callMethod go from a live
 * component to its entry and run the functions stored there. Inheritance is a chain of base
 * pointers that the member lookups walk upwards.
 */
#include "platform/core/TypeRegistry.hpp"

#include "platform/core/Log.hpp"

namespace zv {

bool detail::fieldNameAllowed(const std::string& type, const std::string& field) {
    if (field != "type" && field != "enabled") return true;
    Log::error("Component type \"" + type + "\": a field may not be called \"" + field +
               "\" (it names the component in data)");
    return false;
}

// Own fields are searched before the base's, so a derived field hides a base field of the same
// name.
const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const FieldInfo*> out;
    if (base) out = base->allFields();
    for (const FieldInfo& f : fields) out.push_back(&f);
    return out;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry r;
    return r;
}

// A duplicate name or type gives null, which turns the TypeBuilder calls chained on it into
// no-ops.
TypeInfo* TypeRegistry::insert(std::string name, std::type_index type,
                               std::function<std::unique_ptr<Component>()> make) {
    if (byName_.count(name) || byType_.count(type)) {
        Log::error("Component type \"" + name + "\" is registered twice");
        return nullptr;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    info->create = std::move(make);
    // The maps and the base links hold this raw pointer; it survives growth of types_ because only
    // the unique_ptr moves.
    TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byName_[name] = raw;
    byType_[type] = raw;
    return raw;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

bool TypeRegistry::copyFields(const Component& src, Component& dst) const {
    const TypeInfo* t = typeOf(src);
    // One entry exists per type, so equal pointers mean equal types; the static casts inside
    // FieldInfo::copy depend on that.
    if (!t || t != typeOf(dst)) {
        Log::error("copyFields needs two components of one registered type");
        return false;
    }
    for (const FieldInfo* f : t->allFields()) f->copy(src, dst);
    return true;
}

bool TypeRegistry::callMethod(Component& c, std::string_view method) const {
    const TypeInfo* t = typeOf(c);
    const MethodInfo* m = t ? t->method(method) : nullptr;
    if (!m) return false;
    m->call(c);
    return true;
}

}  // namespace zv
