#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace platform {

// Numbers read from a file, checked against the range of the field they fill before they are
// converted: a whole number an int cannot hold would wrap (4294967297 reads as 1), and a real
// number outside a float's range does not convert at all. Anything else reads as missing.
template <class Json>
std::optional<int> IntIn(const Json& j, int lo, int hi) {
    long long v = 0;
    if (j.is_number_unsigned()) {
        const std::uint64_t u = j.template get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        v = static_cast<long long>(u);
    } else if (j.is_number_integer()) {
        v = j.template get<std::int64_t>();
    } else {
        return std::nullopt;
    }
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

template <class Json>
std::optional<int> AnyInt(const Json& j) {
    return IntIn(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// A finite number, whole or not, within [lo, hi].
template <class Json>
std::optional<double> NumberIn(const Json& j, double lo, double hi) {
    if (!j.is_number()) return std::nullopt;
    const double v = j.template get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) return std::nullopt;
    return v;
}

}  // namespace platform
