#include "output.hpp"

#include "arithmetic.hpp"
#include "errors.hpp"
#include "streams.hpp"

#include <cmath>
#include <stdexcept>

namespace dialogue {

void put(std::string_view text) { standard_output().write(text); }
void put(char character) { standard_output().write(std::string_view(&character, 1)); }
void put_line(std::string_view text) { standard_output().write_line(text); }
void new_line(int spacing) { standard_output().write_line_ends(spacing); }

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
    if (blanks > 0) text.assign(static_cast<std::size_t>(blanks), ' ');
    if (negative) text += '-';
    text += integer_digits;
    text += tail;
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
    return std::to_string(static_cast<std::uint64_t>(y)) + std::string(static_cast<std::size_t>(t + e), '0');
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
    const std::size_t n = digits.size();
    if (n <= 2) return aligned_field(negative, "0", "." + std::string(2 - n, '0') + digits, fore);
    return aligned_field(negative, std::string_view(digits).substr(0, n - 2), "." + digits.substr(n - 2), fore);
}

std::string integer_text(std::int64_t value, int width) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return aligned_field(negative, std::to_string(magnitude), "", width);
}

void put(float amount, int fore, int aft, int exp) {
    (void)aft;  // always two decimals
    (void)exp;  // never an exponent
    set_floating_point_mode();
    put(fixed_point_text(amount, fore));
}

void put(std::int64_t value, int width) { put(integer_text(value, width)); }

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
    std::string message(source.substr(0, limit));
    const std::string place = ":" + std::to_string(check_line);
    if (message.size() + place.size() <= limit) message += place;
    if (message.size() <= limit - 2) {
        message += " overflow check failed";
        if (message.size() > limit) message.resize(limit);
    }
    return message;
}

void overflow_check(long double value, std::string_view source, int check_line) {
    if (value >= int32_low && value < int32_high) return;
    throw program_error("CONSTRAINT_ERROR", overflow_message(source, check_line));
}

}  // namespace dialogue
