// A point in time as the remoting format stores it: 100-nanosecond ticks since 0001-01-01 00:00
// and a 2-bit kind. Plain value; no time-zone arithmetic.
#pragma once
#include <cstdint>

namespace zv {

struct DateTime {
    enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    // 9999-12-31 23:59:59.9999999, the last representable tick.
    static constexpr std::int64_t maxTicks = 3155378975999999999LL;

    std::int64_t ticks = 0;  // 0 is the minimum date
    std::uint8_t kind = 0;   // 0..3; 3 is the local time of an ambiguous daylight-saving hour

    bool operator==(const DateTime&) const = default;
};

}  // namespace zv
