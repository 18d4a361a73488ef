/*
 * Decodes a binary serialization stream into an Object tree in two phases. The first walks the
 * records in order, checks them against the caller's schemas and stores objects, arrays and
 * strings in flat tables; references stay ids, because their targets may come later. The second
 * starts at the root id, follows the links and copies values into the result, counting uses so
 * that each object and array lands in the tree exactly once. A mismatch throws, and read() turns
 * that into an error text without a partial result.
 */
#include "platform/serial/NrbfReader.hpp"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/serial/ByteBuffer.hpp"
#include "platform/serial/NrbfRecords.hpp"
#include "platform/serial/Utf8.hpp"

namespace zv::nrbf {
namespace {

// Carries format and graph errors out of the nested calls to read().
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Nesting deeper than any sane graph; stops a hostile stream from exhausting the stack.
constexpr int maxDepth = 32;

// Good for one run() only: tables, use counts, string budget and depth are not reset, and a throw
// leaves depth_ raised.
class Reader {
public:
    // The string budget grows with the input: a 1000-byte stream may expand to 4 * 1000 + 65536 =
    // 69536 bytes of text in the result.
    Reader(std::span<const std::uint8_t> stream, const ClassSchema& rootType)
        : in_(stream), rootType_(rootType), stringBudget_(stream.size() * 4 + 65536) {
        collect(rootType);
    }

    Object run() {
        header();
        for (;;) {
            const auto rt = nextRecord();
            if (rt == RecordType::MessageEnd) break;
            // A top-level record may be of any known class, hence the null; buildObject() checks
            // the class once something refers to the object.
            if (rt == RecordType::ClassWithMembersAndTypes || rt == RecordType::ClassWithId)
                classRecord(rt, nullptr);
            else if (rt == RecordType::BinaryArray)
                arrayRecord();
            else
                fail("unexpected record type " + std::to_string(static_cast<int>(rt)));
        }
        if (!in_.atEnd()) fail("data after the message end");
        // Building must wait until the loop has read all records, since references are looked up
        // in the finished tables. The root is found by the header's id, so it need not come first.
        const Entry* root = entry(rootId_, Kind::Object);
        Object result = buildObject(root->index, rootType_);
        // A second use already throws while building, so what turns up here are objects the root
        // does not reach.
        for (const auto& o : objects_)
            if (o.uses != 1) throw DecodeError("object " + std::to_string(o.id) + " is not part of the graph once");
        for (const auto& a : arrays_)
            if (a.uses != 1) throw DecodeError("array " + std::to_string(a.id) + " is not part of the graph once");
        return result;
    }

    std::size_t offset() const { return in_.offset(); }

private:
    enum class Kind { Object, Array, String };
    // index points into objects_, arrays_ or strings_, as kind says.
    struct Entry {
        Kind kind;
        std::size_t index;
    };
    // A value that lives in one of the tables. An Inline target was read on the spot and is known
    // by index; a Ref target waits as an id until the building phase.
    struct Link {
        enum class Kind : std::uint8_t { Null, Inline, Ref } kind;
        std::int64_t value;  // index for Inline, object id for Ref
    };
    using RawValue = std::variant<bool, std::int32_t, std::int64_t, float, DateTime, Link>;
    // members follows the order of type->members, so resolve() can be given the two by position.
    // uses counts placements in the result.
    struct RawObject {
        const ClassSchema* type = nullptr;
        std::vector<RawValue> members;
        std::int32_t id = 0;
        int uses = 0;
    };
    struct RawArray {
        const ClassSchema* elementType = nullptr;
        std::vector<Link> elements;
        std::int32_t id = 0;
        int uses = 0;
    };

    // For the reading phase, where the offset locates the problem. The building phase throws
    // DecodeError directly, because by then the offset is just the end of the stream.
    [[noreturn]] void fail(const std::string& what) const {
        throw DecodeError(what + " at byte " + std::to_string(in_.offset()));
    }

    // Registers a class and, through its struct and array members, the classes reachable from it.
    // A name already present ends the recursion, so schemas that refer to each other do not loop.
    void collect(const ClassSchema& type) {
        if (!known_.emplace(type.name, &type).second) return;
        for (const auto& m : type.members)
            if (m.type) collect(*m.type);
    }

    void header() {
        if (in_.u8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            fail("not a serialization stream");
        rootId_ = in_.i32();
        // A formatter writes -1 when the stream carries no remoting headers; holding it to that
        // makes every byte of the first block count, so a wrong cipher vector cannot slip by.
        if (in_.i32() != headerIdNone) fail("stream with remoting headers");
        const std::int32_t major = in_.i32();
        const std::int32_t minor = in_.i32();
        if (major != majorVersion || minor != minorVersion)
            fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        // No object could match it, as define() refuses id 0.
        if (rootId_ == 0) fail("root id 0");
    }

    // Reads a record type, consuming any library records in front of it.
    RecordType nextRecord() {
        // Library records are accepted before top-level records and struct values, but not before
        // string or array members, which read their record byte directly.
        for (;;) {
            const std::uint8_t b = in_.u8();
            if (b != static_cast<std::uint8_t>(RecordType::BinaryLibrary)) return static_cast<RecordType>(b);
            const std::int32_t id = in_.i32();
            if (id <= 0) fail("library id " + std::to_string(id));
            // The library name is read only to move past it; later records refer to the id.
            lengthPrefixed();
            if (!libraries_.insert(id).second) fail("library " + std::to_string(id) + " declared twice");
        }
    }

    // The length comes in 7-bit groups, lowest first, and a set top bit means another byte
    // follows: C8 01 gives 72 + (1 << 7) = 200.
    std::string lengthPrefixed() {
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            const std::uint8_t b = in_.u8();
            // Four bytes have supplied 28 bits, so the fifth may add three, for a 31-bit length.
            // The mask also covers the continuation bit, which rules out a sixth byte.
            if (i == 4 && (b & 0xF8)) fail("string length out of range");
            length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        // text() would refuse this too, but its error would not name the length.
        if (length > in_.left()) fail("string length " + std::to_string(length) + " beyond the data");
        return in_.text(length);
    }

    // Each counted item takes at least one byte, so a count above the bytes left cannot be met.
    // Refusing it here also bounds the reserve() in arrayRecord().
    std::int32_t count() {
        const std::int32_t n = in_.i32();
        if (n < 0 || static_cast<std::size_t>(n) > in_.left()) fail("count " + std::to_string(n) + " beyond the data");
        return n;
    }

    // Objects, arrays and strings share one id space, so a clash between kinds is refused as well.
    void define(std::int32_t id, Kind kind, std::size_t index) {
        if (id == 0) fail("object id 0");
        if (!ids_.emplace(id, Entry{kind, index}).second) fail("object id " + std::to_string(id) + " used twice");
    }

    // A library must be declared earlier in the stream than the record that names it.
    void library(std::int32_t id) {
        if (!libraries_.count(id)) fail("undeclared library " + std::to_string(id));
    }

    // The kind check is what makes the returned index valid for the caller's table. Ids are read
    // as 32 bits and widened only to fit Link::value, so the cast back loses nothing.
    const Entry* entry(std::int64_t id, Kind kind) const {
        auto it = ids_.find(static_cast<std::int32_t>(id));
        if (it == ids_.end()) throw DecodeError("reference to missing object " + std::to_string(id));
        if (it->second.kind != kind)
            throw DecodeError("reference to object " + std::to_string(id) + " of another kind");
        return &it->second;
    }

    // Struct and struct array members share the Class code; the type name that classMetadata()
    // reads afterwards, with or without "[]", tells them apart.
    static BinaryType expectedBinaryType(const MemberSchema& m) {
        switch (m.kind) {
            case MemberKind::Primitive:
                return BinaryType::Primitive;
            case MemberKind::String:
                return BinaryType::StringValue;
            default:
                return BinaryType::Class;
        }
    }

    // Class metadata of a full record, checked against the schema member by member.
    const ClassSchema& classMetadata(const ClassSchema* expected) {
        // The parts come in a fixed order: class name, member count, all member names, all type
        // codes, the details of those types, and last the class's own library id. That is why the
        // members are walked three times.
        const std::string name = lengthPrefixed();
        auto it = known_.find(name);
        if (it == known_.end()) fail("unknown class '" + name + "'");
        const ClassSchema& type = *it->second;
        // Classes are compared by address, here and in the building phase, so a class must be one
        // shared schema instance and not an equal copy.
        if (expected && expected != &type) fail("class '" + name + "' where '" + expected->name + "' belongs");
        const std::int32_t n = count();
        if (static_cast<std::size_t>(n) != type.members.size())
            fail("class '" + name + "' with " + std::to_string(n) + " members");
        for (const auto& m : type.members)
            if (lengthPrefixed() != m.name) fail("class '" + name + "' without member '" + m.name + "' in its place");
        for (const auto& m : type.members)
            if (in_.u8() != static_cast<std::uint8_t>(expectedBinaryType(m)))
                fail("member '" + m.name + "' of '" + name + "' has another type");
        for (const auto& m : type.members) {
            // String members have no further details in the stream, so nothing may be read for
            // them.
            if (m.kind == MemberKind::Primitive) {
                if (in_.u8() != static_cast<std::uint8_t>(m.primitive))
                    fail("member '" + m.name + "' of '" + name + "' has another primitive type");
            } else if (m.kind != MemberKind::String) {
                const std::string typeName = m.kind == MemberKind::Struct ? m.type->name : m.type->arrayTypeName();
                if (lengthPrefixed() != typeName) fail("member '" + m.name + "' of '" + name + "' has another class");
                library(in_.i32());
            }
        }
        library(in_.i32());
        return type;
    }

    std::size_t classRecord(RecordType rt, const ClassSchema* expected) {
        // Raised here and lowered on the normal way out; an error ends the whole decode, so it
        // needs no unwinding.
        if (++depth_ > maxDepth) fail("records nested too deeply");
        const std::int32_t id = in_.i32();
        const ClassSchema* type;
        if (rt == RecordType::ClassWithMembersAndTypes) {
            type = &classMetadata(expected);
            // The layout is filed under the object's own id; later ClassWithId records name that
            // id instead of repeating the members.
            if (!metadata_.emplace(id, type).second) fail("metadata id " + std::to_string(id) + " used twice");
        } else {
            const std::int32_t metadataId = in_.i32();
            auto it = metadata_.find(metadataId);
            if (it == metadata_.end())
                fail("class-with-id record refers to unknown metadata " + std::to_string(metadataId));
            type = it->second;
            if (expected && expected != type) fail("class '" + type->name + "' where '" + expected->name + "' belongs");
        }
        // The slot and id are taken before the members are read, because nested records append to
        // objects_ too. That may move its storage, so the members are stored through the index
        // afterwards; a reference held across the loop could dangle.
        const std::size_t index = objects_.size();
        objects_.push_back(RawObject{type, {}, id, 0});
        define(id, Kind::Object, index);
        std::vector<RawValue> values;
        values.reserve(type->members.size());
        // Values carry no names or lengths, so each must be read exactly as its schema member
        // demands or everything after it would be misread.
        for (const auto& m : type->members) values.push_back(memberValue(*type, m));
        objects_[index].members = std::move(values);
        --depth_;
        return index;
    }

    RawValue memberValue(const ClassSchema& owner, const MemberSchema& m) {
        switch (m.kind) {
            case MemberKind::Primitive:
                return primitive(m.primitive);
            case MemberKind::String: {
                const std::uint8_t rt = in_.u8();
                if (rt == static_cast<std::uint8_t>(RecordType::BinaryObjectString)) {
                    const std::int32_t id = in_.i32();
                    std::string text = lengthPrefixed();
                    // Checked once, when the text is stored, so references to it need no check of
                    // their own.
                    if (!utf8::isValid(text)) fail("string that is not UTF-8");
                    define(id, Kind::String, strings_.size());
                    strings_.push_back(std::move(text));
                    return Link{Link::Kind::Inline, static_cast<std::int64_t>(strings_.size() - 1)};
                }
                if (rt == static_cast<std::uint8_t>(RecordType::MemberReference))
                    return Link{Link::Kind::Ref, in_.i32()};
                if (rt == static_cast<std::uint8_t>(RecordType::ObjectNull)) return Link{Link::Kind::Null, 0};
                fail("record type " + std::to_string(rt) + " for string member '" + m.name + "' of '" + owner.name +
                     "'");
            }
            case MemberKind::Struct:
                return element(*m.type);
            case MemberKind::StructArray: {
                // An array is not accepted inline: the member holds a reference or null, and the
                // array itself is a top-level record handled by run().
                const std::uint8_t rt = in_.u8();
                if (rt == static_cast<std::uint8_t>(RecordType::MemberReference))
                    return Link{Link::Kind::Ref, in_.i32()};
                if (rt == static_cast<std::uint8_t>(RecordType::ObjectNull)) return Link{Link::Kind::Null, 0};
                fail("record type " + std::to_string(rt) + " for array member '" + m.name + "' of '" + owner.name +
                     "'");
            }
        }
        fail("unknown member kind");
    }

    // A struct value in a member or array element: an inline class record or a reference.
    Link element(const ClassSchema& type) {
        // ObjectNull is refused here, since a struct has no null state. An inline record has its
        // class checked at once; for a reference that waits until buildObject().
        const RecordType rt = nextRecord();
        if (rt == RecordType::ClassWithMembersAndTypes || rt == RecordType::ClassWithId)
            return Link{Link::Kind::Inline, static_cast<std::int64_t>(classRecord(rt, &type))};
        if (rt == RecordType::MemberReference) return Link{Link::Kind::Ref, in_.i32()};
        fail("record type " + std::to_string(static_cast<int>(rt)) + " where a '" + type.name + "' value belongs");
    }

    RawValue primitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: {
                const std::uint8_t b = in_.u8();
                if (b > 1) fail("boolean byte " + std::to_string(b));
                return b == 1;
            }
            case PrimitiveType::Int32:
                return in_.i32();
            case PrimitiveType::Int64:
                return in_.i64();
            case PrimitiveType::Single:
                return in_.f32();
            case PrimitiveType::DateTime: {
                const std::uint64_t raw = in_.u64();
                // The low 62 bits are ticks, the top two the kind: 0x4000000000000001 gives kind 1
                // and tick 1. The mask keeps ticks non-negative, so only the upper bound needs a
                // check.
                DateTime d{static_cast<std::int64_t>(raw & ((1ULL << 62) - 1)), static_cast<std::uint8_t>(raw >> 62)};
                if (d.ticks > DateTime::maxTicks) fail("date-time beyond the last representable day");
                return d;
            }
        }
        fail("unknown primitive type");
    }

    void arrayRecord() {
        const std::int32_t id = in_.i32();
        if (id <= 0) fail("array id " + std::to_string(id));
        if (in_.u8() != binaryArraySingle) fail("array that is not single-dimensional");
        if (in_.i32() != 1) fail("array rank other than 1");
        const std::int32_t length = count();
        if (in_.u8() != static_cast<std::uint8_t>(BinaryType::Class)) fail("array of something other than a class");
        // This is the plain element class name, without the "[]" that member metadata carries, so
        // it can be looked up in known_ directly.
        const std::string name = lengthPrefixed();
        library(in_.i32());
        auto it = known_.find(name);
        if (it == known_.end()) fail("array of unknown class '" + name + "'");
        const std::size_t index = arrays_.size();
        arrays_.push_back(RawArray{it->second, {}, id, 0});
        define(id, Kind::Array, index);
        std::vector<Link> elements;
        elements.reserve(static_cast<std::size_t>(length));
        for (std::int32_t i = 0; i < length; ++i) elements.push_back(element(*it->second));
        arrays_[index].elements = std::move(elements);
    }

    Object buildObject(std::size_t index, const ClassSchema& type) {
        RawObject& raw = objects_[index];
        if (raw.type != &type) throw DecodeError("object " + std::to_string(raw.id) + " is not a '" + type.name + "'");
        // Counted before the members are visited, so an object that contains itself is reported as
        // used twice instead of recursing.
        if (++raw.uses > 1) throw DecodeError("object " + std::to_string(raw.id) + " used twice");
        Object obj{&type, {}};
        obj.members.reserve(type.members.size());
        for (std::size_t i = 0; i < type.members.size(); ++i)
            obj.members.push_back(resolve(type.members[i], objects_[index].members[i]));
        return obj;
    }

    Value resolve(const MemberSchema& m, const RawValue& raw) {
        if (m.kind == MemberKind::Primitive) {
            return std::visit(
                [](const auto& v) -> Value {
                    // memberValue() gives primitive members no Link; the branch is needed because
                    // the visitor must compile for each alternative and Value cannot hold a Link.
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Link>)
                        throw DecodeError("primitive member holds a link");
                    else
                        return Value{v};
                },
                raw);
        }
        const Link link = std::get<Link>(raw);
        switch (m.kind) {
            case MemberKind::String: {
                if (link.kind == Link::Kind::Null) return Value{String{}};
                const std::size_t index = link.kind == Link::Kind::Inline ? static_cast<std::size_t>(link.value)
                                                                          : entry(link.value, Kind::String)->index;
                const std::string& s = strings_[index];
                // Strings, unlike objects and arrays, may be shared, and each reference makes a
                // copy. The budget caps the total, so a long string referenced many times cannot
                // fill memory.
                if (s.size() > stringBudget_) throw DecodeError("string references expand beyond any real save");
                stringBudget_ -= s.size();
                return Value{String{s}};
            }
            case MemberKind::Struct:
                return Value{structValue(link, *m.type)};
            case MemberKind::StructArray: {
                // Null stays distinct from an empty array, which becomes a vector of size 0.
                if (link.kind == Link::Kind::Null) return Value{StructArray{}};
                // No records are added in this phase, so the reference stays valid through the
                // recursion below.
                RawArray& a = arrays_[entry(link.value, Kind::Array)->index];
                if (a.elementType != m.type)
                    throw DecodeError("array " + std::to_string(a.id) + " is not an array of '" + m.type->name + "'");
                if (++a.uses > 1) throw DecodeError("array " + std::to_string(a.id) + " used twice");
                std::vector<Object> elements;
                elements.reserve(a.elements.size());
                for (const Link& e : a.elements) elements.push_back(structValue(e, *m.type));
                return Value{StructArray{std::move(elements)}};
            }
            default:
                throw DecodeError("unknown member kind");
        }
    }

    Object structValue(const Link& link, const ClassSchema& type) {
        // depth_ is back at 0 when building starts. The limit is applied again because references
        // can chain flat top-level records into a deep tree that the reading phase did not see as
        // nested.
        if (++depth_ > maxDepth) throw DecodeError("values nested too deeply");
        const std::size_t index = link.kind == Link::Kind::Inline ? static_cast<std::size_t>(link.value)
                                                                  : entry(link.value, Kind::Object)->index;
        Object o = buildObject(index, type);
        --depth_;
        return o;
    }

    ByteReader in_;
    const ClassSchema& rootType_;
    // Bytes of string content that may still be copied into the result.
    std::size_t stringBudget_;
    std::int32_t rootId_ = 0;
    int depth_ = 0;
    // Schemas by class name, filled by the constructor; a class outside this map is refused.
    std::unordered_map<std::string, const ClassSchema*> known_;
    std::unordered_set<std::int32_t> libraries_;
    // Class layouts by the id of the object that first carried them.
    std::unordered_map<std::int32_t, const ClassSchema*> metadata_;
    std::unordered_map<std::int32_t, Entry> ids_;
    std::vector<RawObject> objects_;
    std::vector<RawArray> arrays_;
    std::vector<std::string> strings_;
};

}  // namespace

// The returned Object points into rootType and the schemas it refers to, while its strings are
// copies, so the stream may be released afterwards.
ReadResult read(std::span<const std::uint8_t> stream, const ClassSchema& rootType) {
    Reader reader(stream, rootType);
    try {
        return ReadResult{reader.run(), {}};
    } catch (const ByteReader::Truncated&) {
        // Truncated carries no position, so it is taken from the reader, which stopped at the
        // start of the value that did not fit.
        return ReadResult{std::nullopt, "unexpected end of data at byte " + std::to_string(reader.offset())};
    } catch (const DecodeError& e) {
        return ReadResult{std::nullopt, e.what()};
    } catch (const std::bad_alloc&) {
        return ReadResult{std::nullopt, "out of memory while decoding"};
    }
}

}  // namespace zv::nrbf
