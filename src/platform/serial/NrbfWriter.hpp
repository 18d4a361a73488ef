// Writes an object graph as one MS-NRBF serialization stream, laid out as a standard .NET binary
// formatter lays out the same graph: header, one library record, the root class record, the
// arrays it references in the order they were met, message end. Object ids follow the formatter's
// single counter: root 1, library 2, then every string, struct and array in writing order;
// structs written inline take the negated id. A class's member names and types are written in
// its first record only; later records of that class are class-with-id records.
// Strings are written once per occurrence (never as references) and repaired to valid UTF-8.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/serial/NrbfModel.hpp"

namespace zv::nrbf {

// Throws std::invalid_argument when an object's values do not fit its schema (a programming
// error, never a data error).
std::vector<std::uint8_t> write(const Object& root, std::string_view libraryName);

}  // namespace zv::nrbf
