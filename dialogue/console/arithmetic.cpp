#include "arithmetic.hpp"

#include "errors.hpp"

#include <cmath>

namespace console {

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

float floor(float value) {
    const long double v = value;
    if (!std::isfinite(v) || v == 0.0L || std::fabs(v) >= 0x1p23L) return value;
    const auto whole = static_cast<long long>(v);  // toward zero; |v| < 2^23
    long double result = static_cast<long double>(whole);
    if (result > v) result -= 1.0L;
    return static_cast<float>(result);
}

std::string overflow_message(std::string_view source, int check_line) {
    constexpr std::size_t limit = 200;
    constexpr std::string_view failed = " overflow check failed";
    std::string message(source.substr(0, limit));
    const std::string line = std::to_string(check_line);
    // ":" and the line number only when both fit whole.
    if (message.size() + 1 + line.size() <= limit) {
        message.push_back(':');
        message.append(line);
    }
    // The rest only after at most 198 characters, cut at the 200th.
    if (message.size() <= limit - 2) message.append(failed.substr(0, limit - message.size()));
    return message;
}

void overflow_check(long double value, std::string_view source, int check_line) {
    if (value >= int32_low && value < int32_high) return;
    raise_constraint_error(overflow_message(source, check_line));
}

}  // namespace console
