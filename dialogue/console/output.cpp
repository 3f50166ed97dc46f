#include "output.hpp"

#include "arithmetic.hpp"
#include "streams.hpp"

#include <array>
#include <cmath>
#include <stdexcept>

namespace console {

void put(std::string_view text) { standard_output().write(text); }
void put(char character) { standard_output().write(std::string_view(&character, 1)); }
void put_line(std::string_view text) { standard_output().write_line(text); }
void new_line() { standard_output().write_line({}); }

namespace {

// The one field writer behind every number: the sign and blanks for the
// positions that the integer digits leave free, then the digits and the tail.
// A negative value gets its "-" directly before the first digit; digits that
// need more positions than there are are written in full.
std::string aligned_field(bool negative, std::string_view integer_digits, std::string_view tail,
                          long long positions) {
    const long long free = positions - static_cast<long long>(integer_digits.size());
    const long long blanks = negative ? free - 1 : free;
    std::string text;
    text.reserve(static_cast<std::size_t>(blanks > 0 ? blanks : 0) + 1 + integer_digits.size() + tail.size());
    if (blanks > 0) text.append(static_cast<std::size_t>(blanks), ' ');
    if (negative) text.push_back('-');
    text.append(integer_digits);
    text.append(tail);
    return text;
}

// The rule for magnitudes of 10^16 and more: eighteen significant digits
// formed in extended arithmetic, then zeros. The result is the value in
// hundredths, as decimal digits.
std::string eighteen_digits(long double x) {
    const auto& p = power_of_ten;
    long double y = x;
    long long e = 2;
    if (x < p[18]) {
        y = 100.0L * x;
        e = 0;
    }
    long long t = 0;
    while (y / p[22] >= p[18]) {
        y = y / p[22];
        t += 22;
    }
    int lo = 1;
    int hi = 22;
    int m = 0;
    long double q = 0.0L;
    for (;;) {
        m = (lo + hi) / 2;
        q = y / p[static_cast<std::size_t>(m)];
        if (q < p[17]) {
            if (lo >= hi) {
                q = q * 10.0L;
                m -= 1;
                break;
            }
            hi = m - 1;
        } else if (q >= p[18]) {
            if (lo >= hi) {
                q = q / 10.0L;
                m += 1;
                break;
            }
            lo = m + 1;
        } else {
            break;
        }
    }
    y = q;
    t += m;
    y = y + 0.5L;
    if (y >= p[18]) {
        y = y / 10.0L;
        t += 1;
    }
    if (!(y >= 0.0L && y < 0x1p64L)) throw std::logic_error("eighteen-digit rule out of range");
    std::string digits = std::to_string(static_cast<std::uint64_t>(y));
    digits.append(static_cast<std::size_t>(t + e), '0');
    return digits;
}

}  // namespace

std::string fixed_point_text(float amount, int fore) {
    constexpr int aft = 2;
    const long double v = amount;
    if (std::isnan(v) || std::isinf(v)) {
        std::string text = std::isnan(v) ? "NaN" : (v < 0.0L ? "-Inf" : "+Inf");
        const auto width = static_cast<std::size_t>(fore + aft + 1);
        if (text.size() < width) text.append(width - text.size(), '*');
        return text;
    }
    const bool negative = std::signbit(v);
    std::string digits = "0";  // the value in hundredths
    if (v != 0.0L) {
        const long double x = std::fabs(v);
        if (x < power_of_ten[16]) {
            // 100 * x and the added half are exact here, so the truncation
            // rounds the exact value half away from zero.
            digits = std::to_string(static_cast<std::uint64_t>(100.0L * x + 0.5L));
        } else {
            digits = eighteen_digits(x);
        }
    }
    // All but the last two digits before the point ("0" when there are none),
    // the last two after it (a "0" in front of a single digit).
    const std::size_t n = digits.size();
    const std::string_view whole = n > 2 ? std::string_view(digits).substr(0, n - 2) : std::string_view("0");
    const std::array<char, 3> tail = {'.', n >= 2 ? digits[n - 2] : '0', digits[n - 1]};
    return aligned_field(negative, whole, std::string_view(tail.data(), tail.size()), fore);
}

std::string integer_text(std::int64_t value, int width) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return aligned_field(negative, std::to_string(magnitude), {}, width);
}

void put_amount(float amount, int fore) {
    set_floating_point_mode();
    put(fixed_point_text(amount, fore));
}

void put_integer(std::int64_t value, int width) { put(integer_text(value, width)); }

}  // namespace console
