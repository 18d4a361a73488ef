/*
 * Turns an object graph into a byte stream in one forward pass, without going back to patch
 * earlier bytes. Class records are written depth first, so a struct's bytes lie inside its
 * owner's, while an array is only announced by a reference and put on a queue that is drained
 * after the root record. One id counter and one table of classes already described serve the whole
 * pass, so the order of the calls decides the ids in the output. A graph that does not fit its
 * schema ends the pass with an exception.
 */
#include "platform/serial/NrbfWriter.hpp"

#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/serial/ByteBuffer.hpp"
#include "platform/serial/NrbfRecords.hpp"
#include "platform/serial/Utf8.hpp"

namespace zv::nrbf {
namespace {

// Good for one `run`: the id counter, class table and buffer are not reset, and the buffer is
// moved out at the end. The graph must stay alive and unchanged meanwhile, since queued arrays are
// held by pointer.
class Writer {
public:
    std::vector<std::uint8_t> run(const Object& root, std::string_view libraryName) {
        // The root takes id 1 before the library takes 2, because the header names the root ahead
        // of its record. A root holding a string, a struct with one string, and an array then uses
        // 3, -4, 5 and 6.
        const std::int32_t rootId = nextId_++;
        out_.u8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        out_.i32(rootId);
        out_.i32(headerIdNone);
        out_.i32(majorVersion);
        out_.i32(minorVersion);

        libraryId_ = nextId_++;
        out_.u8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
        out_.i32(libraryId_);
        string(libraryName);

        classRecord(root, rootId);
        // Array elements may hold arrays themselves, which `member` appends while this loop runs,
        // so it goes on until no record adds another. The entry is copied because the pop destroys
        // the original.
        while (!queue_.empty()) {
            const Pending next = queue_.front();
            queue_.pop_front();
            arrayRecord(next);
        }
        out_.u8(static_cast<std::uint8_t>(RecordType::MessageEnd));
        return std::move(out_.data());
    }

private:
    struct Pending {
        std::int32_t id;
        const ClassSchema* elementType;
        const std::vector<Object>* elements;
    };

    // The length prefix counts the bytes after repair, which can be more than were passed in.
    void string(std::string_view s) {
        const std::string text = utf8::repaired(s);
        // 7 bits per byte, low group first, high bit set while more follow.
        auto n = static_cast<std::uint32_t>(text.size());
        // A length of 300 gives 0xAC, 0x02: the low seven bits are 44, sent with the high bit set,
        // and 2 remains. Testing at the end lets an empty string still write its one zero byte.
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            out_.u8(n ? (b | 0x80) : b);
        } while (n);
        out_.bytes(text.data(), text.size());
    }

    void classRecord(const Object& obj, std::int32_t id) {
        const ClassSchema& type = *obj.type;
        if (obj.members.size() != type.members.size())
            throw std::invalid_argument("object of class " + type.name + " has the wrong member count");
        // Classes are told apart by schema address, so equal schemas at two addresses would each
        // be described in full.
        auto known = metadataIds_.find(&type);
        if (known != metadataIds_.end()) {
            out_.u8(static_cast<std::uint8_t>(RecordType::ClassWithId));
            out_.i32(id);
            out_.i32(known->second);
        } else {
            // The id kept is that of this very record, negative when the class is first met as an
            // inline struct; later records of the class repeat it with its sign.
            metadataIds_.emplace(&type, id);
            out_.u8(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
            out_.i32(id);
            string(type.name);
            out_.i32(static_cast<std::int32_t>(type.members.size()));
            // Names, type codes and type details form three separate runs, each in member order,
            // rather than one group per member.
            for (const auto& m : type.members) string(m.name);
            for (const auto& m : type.members) out_.u8(static_cast<std::uint8_t>(binaryType(m)));
            for (const auto& m : type.members) additionalInfo(m);
            out_.i32(libraryId_);
        }
        for (std::size_t i = 0; i < type.members.size(); ++i) member(type, type.members[i], obj.members[i]);
    }

    // A struct and an array of structs share one code; the class name written by `additionalInfo`
    // tells them apart.
    static BinaryType binaryType(const MemberSchema& m) {
        switch (m.kind) {
            case MemberKind::Primitive:
                return BinaryType::Primitive;
            case MemberKind::String:
                return BinaryType::StringValue;
            default:
                return BinaryType::Class;
        }
    }

    void additionalInfo(const MemberSchema& m) {
        switch (m.kind) {
            case MemberKind::Primitive:
                out_.u8(static_cast<std::uint8_t>(m.primitive));
                break;
            case MemberKind::String:
                break;
            case MemberKind::Struct:
                string(m.type->name);
                out_.i32(libraryId_);
                break;
            case MemberKind::StructArray:
                string(m.type->arrayTypeName());
                out_.i32(libraryId_);
                break;
        }
    }

    // Returns a reference into the value itself, not a copy, which is what lets `member` queue the
    // address of an array.
    template <class T>
    static const T& as(const ClassSchema& owner, const MemberSchema& m, const Value& v) {
        if (const T* p = std::get_if<T>(&v.data)) return *p;
        throw std::invalid_argument("member " + m.name + " of class " + owner.name + " holds the wrong kind of value");
    }

    void member(const ClassSchema& owner, const MemberSchema& m, const Value& v) {
        switch (m.kind) {
            case MemberKind::Primitive:
                primitive(owner, m, v);
                break;
            case MemberKind::String: {
                const auto& s = as<String>(owner, m, v);
                // A null string or array uses up no id, so it does not shift the numbers that
                // follow.
                if (!s) {
                    out_.u8(static_cast<std::uint8_t>(RecordType::ObjectNull));
                    break;
                }
                out_.u8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
                out_.i32(nextId_++);
                string(*s);
                break;
            }
            case MemberKind::Struct: {
                const auto& o = as<Object>(owner, m, v);
                // This also stops an object without a class before `classRecord` dereferences its
                // type.
                if (o.type != m.type)
                    throw std::invalid_argument("member " + m.name + " of class " + owner.name +
                                                " holds another class");
                // The id is taken before the struct's members are written, so it comes ahead of
                // the ids of everything inside.
                classRecord(o, -(nextId_++));
                break;
            }
            case MemberKind::StructArray: {
                const auto& a = as<StructArray>(owner, m, v);
                if (!a) {
                    out_.u8(static_cast<std::uint8_t>(RecordType::ObjectNull));
                    break;
                }
                const std::int32_t id = nextId_++;
                queue_.push_back({id, m.type, &*a});
                out_.u8(static_cast<std::uint8_t>(RecordType::MemberReference));
                out_.i32(id);
                break;
            }
        }
    }

    // Primitive values go out bare, with no record code or id; their types are known from the
    // class's first record.
    void primitive(const ClassSchema& owner, const MemberSchema& m, const Value& v) {
        switch (m.primitive) {
            case PrimitiveType::Boolean:
                out_.u8(as<bool>(owner, m, v) ? 1 : 0);
                break;
            case PrimitiveType::Int32:
                out_.i32(as<std::int32_t>(owner, m, v));
                break;
            case PrimitiveType::Int64:
                out_.i64(as<std::int64_t>(owner, m, v));
                break;
            case PrimitiveType::Single:
                out_.f32(as<float>(owner, m, v));
                break;
            case PrimitiveType::DateTime: {
                const auto& d = as<DateTime>(owner, m, v);
                // The kind fills the top two bits and the ticks the lower 62, so kind 1 with 5
                // ticks gives 0x4000000000000005. The mask keeps the sign bits of negative ticks
                // out of the kind.
                const std::uint64_t raw = (static_cast<std::uint64_t>(d.ticks) & ((1ULL << 62) - 1)) |
                                          (static_cast<std::uint64_t>(d.kind & 3) << 62);
                out_.i64(static_cast<std::int64_t>(raw));
                break;
            }
        }
    }

    void arrayRecord(const Pending& p) {
        out_.u8(static_cast<std::uint8_t>(RecordType::BinaryArray));
        out_.i32(p.id);
        out_.u8(binaryArraySingle);
        // The rank is one, so exactly one length follows it.
        out_.i32(1);
        out_.i32(static_cast<std::int32_t>(p.elements->size()));
        out_.u8(static_cast<std::uint8_t>(BinaryType::Class));
        string(p.elementType->name);
        out_.i32(libraryId_);
        for (const Object& e : *p.elements) {
            if (e.type != p.elementType)
                throw std::invalid_argument("array of " + p.elementType->name + " holds another class");
            classRecord(e, -(nextId_++));
        }
    }

    ByteWriter out_;
    std::int32_t nextId_ = 1;
    std::int32_t libraryId_ = 0;
    std::unordered_map<const ClassSchema*, std::int32_t> metadataIds_;
    std::deque<Pending> queue_;
};

}  // namespace

std::vector<std::uint8_t> write(const Object& root, std::string_view libraryName) {
    if (!root.type) throw std::invalid_argument("root object has no class");
    return Writer().run(root, libraryName);
}

}  // namespace zv::nrbf
