// The small object model that the remoting binary format (MS-NRBF) writer and reader work on:
// classes with ordered, named, typed members; values that are primitives, nullable strings,
// struct values written inline, and single-dimensional arrays of structs.
// Schemas are plain data owned by the caller and must outlive every Object that points at them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/serial/DateTime.hpp"

namespace zv::nrbf {

// The primitive types the model carries, with their PrimitiveTypeEnumeration codes.
enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Int64 = 9, Single = 11, DateTime = 13 };

enum class MemberKind {
    Primitive,    // written inline in the class record
    String,       // nullable; a string object, a reference to one, or null
    Struct,       // a value of class `type`, written inline
    StructArray,  // nullable reference to a single-dimensional array of `type` values
};

struct ClassSchema;

struct MemberSchema {
    std::string name;
    MemberKind kind = MemberKind::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive only
    const ClassSchema* type = nullptr;               // Struct and StructArray only
};

struct ClassSchema {
    std::string name;  // full type name, a nested type as "Outer+Inner"
    std::vector<MemberSchema> members;
    // The name a formatter gives the array type of this class.
    std::string arrayTypeName() const { return name + "[]"; }
};

struct Value;

struct Object {
    const ClassSchema* type = nullptr;
    std::vector<Value> members;  // one per schema member, in schema order
    bool operator==(const Object&) const;
};

using String = std::optional<std::string>;
using StructArray = std::optional<std::vector<Object>>;

// Alternative by member kind: Primitive -> bool, int32, int64, float or DateTime as the
// primitive type says; String -> String; Struct -> Object; StructArray -> StructArray.
struct Value {
    std::variant<bool, std::int32_t, std::int64_t, float, DateTime, String, Object, StructArray> data;
    bool operator==(const Value&) const = default;
};

// Same class and equal members (floats compared as values).
inline bool Object::operator==(const Object& other) const {
    return type == other.type && members == other.members;
}

}  // namespace zv::nrbf
