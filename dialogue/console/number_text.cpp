#include "number_text.hpp"

#include "arithmetic.hpp"
#include "streams.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

namespace console {

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_extended_digit(int c) { return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool is_sign(int c) { return c == '+' || c == '-'; }
bool is_based_mark(int c) { return c == '#' || c == ':'; }
bool is_exponent_mark(int c) { return c == 'E' || c == 'e'; }
bool is_point(int c) { return c == '.'; }

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return c - 'a' + 10;
}

// Takes characters from the input while they fit the shape of a number.
class scanner {
public:
    explicit scanner(input_channel& in) : in_(in) {}

    bool take(bool (*kind)(int)) {
        const int c = in_.read();
        if (c != input_channel::end_of_input && kind(c)) {
            keep(static_cast<char>(c));
            return true;
        }
        in_.push_back(c);
        return false;
    }

    // A run of digits of the given kind in which one "_" may follow any digit.
    bool take_run(bool (*kind)(int)) {
        if (!take(kind)) return false;
        for (;;) {
            const int c = in_.read();
            if ((c != input_channel::end_of_input && kind(c)) || (c == '_' && last_ != '_')) {
                keep(static_cast<char>(c));
            } else {
                in_.push_back(c);
                return true;
            }
        }
    }

    char last() const { return last_; }
    scanned_number result() { return std::move(number_); }

private:
    void keep(char c) {
        // The text is kept up to one character past the limit: enough to
        // refuse an overlong number without holding all of it.
        if (number_.text.size() <= number_text_limit) number_.text += c;
        ++number_.length;
        last_ = c;
    }

    input_channel& in_;
    scanned_number number_;
    char last_ = '\0';
};

}  // namespace

scanned_number scan_number(input_channel& in) {
    scanner s(in);
    s.take(is_sign);
    if (s.take(is_point)) {
        if (!s.take_run(is_digit)) return s.result();
    } else {
        if (!s.take_run(is_digit)) return s.result();
        if (s.take(is_based_mark)) {
            if (s.take(is_point)) {
                s.take_run(is_extended_digit);
            } else {
                s.take_run(is_extended_digit);
                if (s.take(is_point)) s.take_run(is_extended_digit);
            }
            s.take(is_based_mark);
        } else {
            if (s.last() == '_') return s.result();
            if (s.take(is_point)) s.take_run(is_digit);
        }
    }
    if (s.take(is_exponent_mark)) {
        s.take(is_sign);
        s.take_run(is_digit);
    }
    return s.result();
}

namespace {

// One digit of a mantissa and whether it stands after the point.
struct mantissa_digit {
    int value;
    bool after_point;
};

// Reads a number text by its syntax; every method consumes what it accepts.
class parser {
public:
    explicit parser(std::string_view text) : text_(text) {}

    bool at_end() const { return i_ == text_.size(); }
    bool next_is(bool (*kind)(int)) const { return i_ < text_.size() && kind(static_cast<unsigned char>(text_[i_])); }
    char advance() { return text_[i_++]; }

    // One or more digits of the kind, with single "_" only between two of
    // them. Appends each digit; false when there is none.
    bool digits(bool (*kind)(int), bool after_point, std::vector<mantissa_digit>& out) {
        if (!next_is(kind)) return false;
        for (;;) {
            out.push_back({digit_value(advance()), after_point});
            if (next_is(kind)) continue;
            if (i_ + 1 < text_.size() && text_[i_] == '_' && kind(static_cast<unsigned char>(text_[i_ + 1]))) {
                ++i_;
                continue;
            }
            return true;
        }
    }

private:
    std::string_view text_;
    std::size_t i_ = 0;
};

// U multiplied by 10^n, through 10^22 while more than 22 powers remain. Stops
// once U is zero or infinite, where no further step changes it.
long double scale_up(long double u, std::int64_t n) {
    while (n > 22) {
        if (u == 0.0L || std::isinf(u)) return u;
        u = u * power_of_ten[22];
        n -= 22;
    }
    return u * power_of_ten[static_cast<std::size_t>(n)];
}

long double scale_down(long double u, std::int64_t n) {
    while (n > 22) {
        if (u == 0.0L || std::isinf(u)) return u;
        u = u / power_of_ten[22];
        n -= 22;
    }
    return u / power_of_ten[static_cast<std::size_t>(n)];
}

long double scale_decimal(long double u, std::int64_t s) {
    if (s > 0) return scale_up(u, s);
    if (s < 0) return scale_down(u, -s);
    return u;
}

// b^n for n >= 0 by repeated squaring, each square rounded to extended.
long double power_by_squaring(long double b, std::int64_t n) {
    long double result = 1.0L;
    long double square = b;
    for (auto bits = static_cast<std::uint64_t>(n); bits != 0; bits >>= 1) {
        if (bits & 1U) result = result * square;
        square = square * square;
    }
    return result;
}

// The value of the mantissa digits in base b: zeros after the point are held
// back until a later non-zero digit needs them; s counts the scale.
struct mantissa_value {
    long double u = 0.0L;
    std::int64_t scale = 0;
    bool bad_digit = false;
};

mantissa_value value_of_digits(const std::vector<mantissa_digit>& digits, int base) {
    mantissa_value m;
    const auto b = static_cast<long double>(base);
    std::int64_t held = 0;
    for (const auto& d : digits) {
        if (d.after_point && d.value == 0) {
            ++held;
            continue;
        }
        if (held > 0) {
            m.u = base == 10 ? scale_up(m.u, held) : m.u * power_by_squaring(b, held);
            m.scale -= held;
            held = 0;
        }
        if (d.value >= base) {
            m.bad_digit = true;
            continue;
        }
        m.u = m.u * b;
        m.u = m.u + static_cast<long double>(d.value);
        if (d.after_point) m.scale -= 1;
    }
    return m;
}

}  // namespace

number_value value_of(std::string_view text) {
    const number_value refused{};
    parser p(text);
    bool negative = false;
    if (p.next_is(is_sign)) negative = p.advance() == '-';

    std::vector<mantissa_digit> digits;
    int base = 10;
    bool bad_base = false;
    if (p.next_is(is_point)) {
        p.advance();
        if (!p.digits(is_digit, true, digits)) return refused;
    } else {
        if (!p.digits(is_digit, false, digits)) return refused;
        if (p.next_is(is_based_mark)) {
            const char mark = p.advance();
            long long given = 0;  // the base as written, held no higher than 17
            for (const auto& d : digits) given = given * 10 + d.value > 17 ? 17 : given * 10 + d.value;
            bad_base = given < 2 || given > 16;
            base = static_cast<int>(given);
            digits.clear();
            bool any = p.digits(is_extended_digit, false, digits);
            if (p.next_is(is_point)) {
                p.advance();
                any = p.digits(is_extended_digit, true, digits) || any;
            }
            if (!any || !p.next_is(is_based_mark) || p.advance() != mark) return refused;
        } else if (p.next_is(is_point)) {
            p.advance();
            p.digits(is_digit, true, digits);
        }
    }

    std::int64_t exponent = 0;
    if (p.next_is(is_exponent_mark)) {
        p.advance();
        bool exponent_negative = false;
        if (p.next_is(is_sign)) exponent_negative = p.advance() == '-';
        std::vector<mantissa_digit> exponent_digits;
        if (!p.digits(is_digit, false, exponent_digits)) return refused;
        // Accumulated as a 32-bit value only while it is at most 214748363;
        // further digits are read but change nothing.
        std::int32_t accumulated = 0;
        for (const auto& d : exponent_digits) {
            if (accumulated <= 214748363) accumulated = accumulated * 10 + d.value;
        }
        exponent = exponent_negative ? -std::int64_t{accumulated} : std::int64_t{accumulated};
    }
    if (!p.at_end()) return refused;

    mantissa_value m = value_of_digits(digits, bad_base ? 10 : base);
    if (bad_base || m.bad_digit) return refused;
    const std::int64_t s = m.scale + exponent;
    long double u = m.u;
    if (base == 10) {
        u = scale_decimal(u, s);
    } else if (s >= 0) {
        u = u * power_by_squaring(base, s);
    } else {
        u = u * (1.0L / power_by_squaring(base, -s));
    }
    if (negative) u = -u;

    const float single = to_single(u);
    if (std::isinf(single) || std::isnan(single)) return {number_status::out_of_range, 0.0f};
    return {number_status::ok, single};
}

}  // namespace console
