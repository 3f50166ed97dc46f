#include "arithmetic.hpp"

#include <cmath>

namespace dialogue {

float to_single(long double value) {
    // The midpoint between the largest single and 2^128: from there on the
    // rounding goes to infinity.
    constexpr long double overflow_bound = 0x1p128L - 0x1p103L;
    if (value >= overflow_bound) return std::numeric_limits<float>::infinity();
    if (value <= -overflow_bound) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

void set_floating_point_mode() {
#if defined(__x86_64__) || defined(__i386__)
    // x87: extended precision, round to nearest, all exceptions masked.
    const std::uint16_t x87_control = 0x037F;
    __asm__ volatile("fldcw %0" : : "m"(x87_control));
#if defined(__SSE__)
    // SSE: round to nearest, all exceptions masked, no flush to zero.
    const std::uint32_t sse_control = 0x1F80;
    __asm__ volatile("ldmxcsr %0" : : "m"(sse_control));
#endif
#else
#error "the programs need the x87 extended format"
#endif
}

std::int64_t round_half_away(long double value) {
    const long double shifted = value >= 0.0L ? value + half_below : value - half_below;
    return static_cast<std::int64_t>(shifted);
}

}  // namespace dialogue
