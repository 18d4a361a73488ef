// Record and type codes of MS-NRBF shared by the writer and the reader.
#pragma once
#include <cstdint>

namespace zv::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    StringValue = 1,  // "String" in the format, renamed here to leave nrbf::String free
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

constexpr std::uint8_t binaryArraySingle = 0;
constexpr std::int32_t headerIdNone = -1;
constexpr std::int32_t majorVersion = 1;
constexpr std::int32_t minorVersion = 0;

}  // namespace zv::nrbf
