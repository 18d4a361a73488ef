// Little-endian byte writing and bounds-checked reading, shared by the binary formats.
#pragma once
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zv {

// Appends values with no length prefixes or type marks, so a reader must ask for the same types in
// the same order.
class ByteWriter {
public:
    void u8(std::uint8_t v) { out_.push_back(v); }
    // The unsigned cast keeps the two's-complement bits: -2 is written as FE FF FF FF.
    void i32(std::int32_t v) { le(static_cast<std::uint32_t>(v), 4); }
    void i64(std::int64_t v) { le(static_cast<std::uint64_t>(v), 8); }
    // Writes the bit pattern, not a converted number: 1.0f becomes 00 00 80 3F.
    void f32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        le(bits, 4);
    }
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), p, p + n);
    }
    std::vector<std::uint8_t>& data() { return out_; }

private:
    // Shifts pick bytes by value, so the output does not depend on the host's byte order.
    void le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> out_;
};

// Every read checks the bytes left first and throws ByteReader::Truncated when they run out.
class ByteReader {
public:
    struct Truncated : std::runtime_error {
        Truncated() : std::runtime_error("unexpected end of data") {}
    };

    // Only views the bytes; they must outlive the reader.
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t offset() const { return pos_; }
    std::size_t left() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }

    std::uint8_t u8() {
        need(1);
        return data_[pos_++];
    }
    std::int32_t i32() { return static_cast<std::int32_t>(le(4)); }
    std::int64_t i64() { return static_cast<std::int64_t>(le(8)); }
    std::uint64_t u64() { return le(8); }
    float f32() {
        auto bits = static_cast<std::uint32_t>(le(4));
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    std::string text(std::size_t n) {
        need(n);
        std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
        pos_ += n;
        return s;
    }

private:
    // Compares with what is left instead of adding n to pos_, which could wrap for a huge n. It
    // throws before pos_ moves, so offset() still marks the start of the value that did not fit.
    void need(std::size_t n) const {
        if (n > left()) throw Truncated();
    }
    std::uint64_t le(int n) {
        need(static_cast<std::size_t>(n));
        std::uint64_t v = 0;
        // The byte is widened first because it would otherwise promote to int, too narrow for
        // shifts of up to 56.
        for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(data_[pos_++]) << (8 * i);
        return v;
    }
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

}  // namespace zv
