// Arithmetic on amounts of money, subscribers and progress. A result that does not fit stays at the end of its type's
// range, so a rich player never turns poor by overflow.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ringlight::Amount {

constexpr int toInt(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

constexpr std::int64_t sum64(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t result = 0;
    if (!__builtin_add_overflow(a, b, &result)) return result;
    return b > 0 ? Limits::max() : Limits::min();
}

constexpr int sum(int a, int b) {
    return toInt(std::int64_t{a} + b);
}

constexpr int product(int a, int b) {
    return toInt(std::int64_t{a} * b);
}

/// Rounds half to even.
inline int round(float amount) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(amount)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(amount), Limits::min(), Limits::max()));
}

/// Worked out in double precision and then narrowed, which gives the same float on every machine.
inline float power(float base, float exponent) {
    return static_cast<float>(std::pow(double{base}, double{exponent}));
}

/// A product that has passed through a 32-bit float, as rewards do: it keeps 24 significant bits.
inline int floatProduct(int a, int b) {
    return round(static_cast<float>(product(a, b)));
}

}  // namespace ringlight::Amount
