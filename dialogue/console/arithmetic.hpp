// The arithmetic model of the programs: every intermediate is formed in the
// 80-bit extended format (64-bit significand) and rounded to single precision
// only where a value is stored in a float.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace console {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format with a 64-bit significand");
static_assert(std::numeric_limits<float>::is_iec559, "float must be IEEE single precision");

// 10^0 .. 10^22, all exact in a 64-bit significand. Number reading and the
// fixed-point output scale by these, and by 10^22 repeatedly beyond them.
inline constexpr std::array<long double, 23> power_of_ten = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L,
    1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L};

// The largest extended value below one half, 0.5 - 2^-65: added before a
// truncation it rounds to the nearest whole number with halves away from zero.
inline constexpr long double half_below = 0.5L - 0x1p-65L;

// The bounds of a conversion to a signed 32-bit integer: -2^31 (included) and
// 2^31 (excluded).
inline constexpr long double int32_low = -2147483648.0L;
inline constexpr long double int32_high = 2147483648.0L;

// Rounds an extended value once to single precision, to nearest with ties to
// even; a magnitude of 2^128 - 2^103 or more becomes an infinity of its sign.
float to_single(long double value);

// Puts the floating-point unit into the state the arithmetic relies on:
// 64-bit significand, round to nearest, all exceptions masked.
void set_floating_point_mode();

// Rounds a value inside the 32-bit range to the nearest whole number, halves
// away from zero: 0.5 - 2^-65 is added to a value that compares >= 0 (negative
// zero included) or subtracted from a negative one, then the sum is truncated.
std::int64_t round_half_away(long double value);

// The greatest whole number not above `value`; whole numbers, infinities and
// zeros (with their sign) come back unchanged.
float floor(float value);

// The check on a conversion to a signed 32-bit integer: returns when
// -2^31 <= value < 2^31 (a NaN and the infinities fail); otherwise raises the
// constraint error with the message "<source>:<line> overflow check failed",
// at most 200 characters.
void overflow_check(long double value, std::string_view source, int check_line);
std::string overflow_message(std::string_view source, int check_line);

}  // namespace console
