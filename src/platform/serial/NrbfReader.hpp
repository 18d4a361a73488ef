// A strict reader of MS-NRBF serialization streams for one expected graph. The stream is
// untrusted: only the classes reachable from `rootType` are accepted, each with exactly its
// schema's member names, types and order; every length and count is checked against the bytes
// left before anything is allocated; unknown record types are refused; the stream must end with
// its message-end record and nothing after it.
// Accepted layouts: class records with members and types, class-with-id records, binary object
// strings and references to them, object nulls for strings and arrays, struct values inline or
// referenced, single-dimensional arrays of structs whose elements are inline or referenced
// records, library records before any class record. Each class or array record must belong to the
// graph exactly once (a struct value is never shared).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/serial/NrbfModel.hpp"

namespace zv::nrbf {

struct ReadResult {
    std::optional<Object> root;  // set on success; its schemas are those given to `read`
    std::string error;           // on failure: what was wrong and the byte offset
    explicit operator bool() const { return root.has_value(); }
};

ReadResult read(std::span<const std::uint8_t> stream, const ClassSchema& rootType);

}  // namespace zv::nrbf
