#include "number_text.hpp"

#include "arithmetic.hpp"
#include "streams.hpp"

#include <algorithm>
#include <cmath>

namespace console {

namespace {

// ---- Scanning ----

constexpr int end_of_input = input_channel::end_of_input;
constexpr int not_taken = -2;  // what `take` gives when the next byte is not of the kind asked for

bool is_sign(int c) { return c == '+' || c == '-'; }
bool is_point(int c) { return c == '.'; }
bool is_based_mark(int c) { return c == '#' || c == ':'; }
bool is_exponent_mark(int c) { return c == 'E' || c == 'e'; }

// The value of a byte as a digit of the kind, or -1 when it is none (the end
// of input is none either).
struct decimal_digit {
    static int value(int c) { return c >= '0' && c <= '9' ? c - '0' : -1; }
};
struct extended_digit {
    static int value(int c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    }
};

// The bytes of a text held in memory, read like the input: its end is the end
// of input, which stays ended.
class text_source {
public:
    explicit text_source(std::string_view text) : text_(text) {}
    int read() { return next_ < text_.size() ? static_cast<unsigned char>(text_[next_++]) : end_of_input; }
    void push_back(int byte) {
        if (byte != end_of_input) --next_;
    }

private:
    std::string_view text_;
    std::size_t next_ = 0;
};

// How a run of digits ended: it was empty, or its last character was a digit
// or a "_".
enum class run_end { empty, digit, underscore };

// Takes the characters of one number from a source, greedily: each part is
// taken only when its first character comes. What they say is noted in the
// scanned number as they are taken. The counts are kept here while scanning
// and handed to the scanned number at the end.
template <class Source>
class scanner {
public:
    scanner(Source& in, scanned_number& number) : in_(in), n_(number) {}

    // A sign; a point and a digit run, or a digit run followed by either a
    // based literal's mark, body and closing mark or a point and a digit run;
    // then an exponent mark, a sign and a digit run. Loading ends after an
    // empty run, and after a decimal whole-number run that ends in "_".
    void scan() {
        n_.negative = take(is_sign) == '-';
        const part mantissa = scan_mantissa();
        if (mantissa == part::ends_loading) {
            n_.well_formed = false;
        } else {
            const bool exponent = scan_exponent();
            n_.well_formed = mantissa == part::well_formed && exponent;
        }
        n_.length = length_;
        n_.digit_count = static_cast<std::uint16_t>(digit_count_);
    }

private:
    // What a part of the number gave: it is well formed, it is not, or it
    // ends the loading (and is not).
    enum class part { well_formed, ill_formed, ends_loading };

    static part well_formed_if(bool holds) { return holds ? part::well_formed : part::ill_formed; }

    // The mantissa, decimal or based.
    part scan_mantissa() {
        if (take(is_point) != not_taken) {
            n_.point = 0;
            const run_end fraction = take_digits<decimal_digit>(decimal_base);
            if (fraction == run_end::empty) return part::ends_loading;
            return well_formed_if(fraction == run_end::digit);
        }
        const run_end whole = take_digits<decimal_digit>(decimal_base);
        if (whole == run_end::empty) return part::ends_loading;
        const int mark = take(is_based_mark);
        if (mark != not_taken) return well_formed_if(scan_based_body(mark, whole));
        if (whole == run_end::underscore) return part::ends_loading;
        n_.point = static_cast<std::uint16_t>(digit_count_);
        if (take(is_point) == not_taken) return part::well_formed;
        return well_formed_if(take_digits<decimal_digit>(decimal_base) != run_end::underscore);
    }

    // The body and closing mark of a based literal, after its base digits
    // (whose run ended as `base_run` says) and the opening mark. True when
    // the base is from 2 to 16, every digit is below it, and the body has a
    // digit and is closed by the same mark.
    bool scan_based_body(int mark, run_end base_run) {
        // The base is the decimal value of the digits taken so far, held no
        // higher than largest_base + 1, which is already too high.
        int base = 0;
        for (std::size_t i = 0; i < digit_count_; ++i) {
            base = std::min(base * decimal_base + n_.digits[i], largest_base + 1);
        }
        n_.base = base;
        digit_count_ = 0;

        run_end before_point = run_end::empty;
        run_end after_point = run_end::empty;
        if (take(is_point) != not_taken) {
            n_.point = 0;
            after_point = take_digits<extended_digit>(base);
        } else {
            before_point = take_digits<extended_digit>(base);
            n_.point = static_cast<std::uint16_t>(digit_count_);
            if (take(is_point) != not_taken) after_point = take_digits<extended_digit>(base);
        }
        const int closing = take(is_based_mark);
        return base_run == run_end::digit && base >= smallest_base && base <= largest_base && !digit_beyond_base_ &&
               (before_point != run_end::empty || after_point != run_end::empty) &&
               before_point != run_end::underscore && after_point != run_end::underscore && closing == mark;
    }

    // The exponent, when its mark comes; false when it has no digits or its
    // run ends in "_".
    bool scan_exponent() {
        if (take(is_exponent_mark) == not_taken) return true;
        const bool negative = take(is_sign) == '-';
        std::int32_t accumulated = 0;
        const run_end digits = take_run<decimal_digit>([&accumulated](int value) {
            if (accumulated <= exponent_growth_limit) accumulated = accumulated * decimal_base + value;
        });
        n_.exponent = negative ? -accumulated : accumulated;
        return digits == run_end::digit;
    }

    // Takes the next byte when it is of the kind; otherwise pushes it back.
    // Returns the byte taken, or not_taken.
    int take(bool (*kind)(int)) {
        const int c = in_.read();
        if (kind(c)) {
            ++length_;
            return c;
        }
        in_.push_back(c);
        return not_taken;
    }

    // A run of mantissa digits: each is kept while there is room (only a
    // text that is too long has more), and one not below `base` is noted.
    template <class Digit>
    run_end take_digits(int base) {
        std::size_t count = digit_count_;
        bool beyond = false;
        const run_end end = take_run<Digit>([this, &count, &beyond, base](int value) {
            beyond = beyond || value >= base;
            if (count < n_.digits.size()) n_.digits[count++] = static_cast<std::uint8_t>(value);
        });
        digit_count_ = count;
        digit_beyond_base_ = digit_beyond_base_ || beyond;
        return end;
    }

    // A run of digits of the kind, in which one "_" may follow any digit; a
    // second "_" ends it. Gives each digit's value to `keep`.
    template <class Digit, class Keep>
    run_end take_run(Keep keep) {
        int c = in_.read();
        int value = Digit::value(c);
        if (value < 0) {
            in_.push_back(c);
            return run_end::empty;
        }
        std::size_t taken = 0;
        run_end last = run_end::digit;
        for (;;) {
            ++taken;
            if (value >= 0) keep(value);
            c = in_.read();
            value = Digit::value(c);
            if (value >= 0) {
                last = run_end::digit;
            } else if (c == '_' && last == run_end::digit) {
                last = run_end::underscore;
            } else {
                in_.push_back(c);
                length_ += taken;
                return last;
            }
        }
    }

    Source& in_;
    scanned_number& n_;
    std::size_t length_ = 0;
    std::size_t digit_count_ = 0;
    bool digit_beyond_base_ = false;
};

template <class Source>
scanned_number scan(Source& in) {
    scanned_number n;
    scanner<Source>(in, n).scan();
    return n;
}

// ---- Valuing ----

// The largest power of ten in the table; scaling goes through it while more
// powers remain.
constexpr std::int64_t power_step = static_cast<std::int64_t>(power_of_ten.size()) - 1;

// U multiplied by 10^n (n >= 0), through 10^22 while more than 22 powers
// remain. Stops once U is zero or infinite, where no further step changes it.
long double times_power_of_ten(long double u, std::int64_t n) {
    while (n > power_step) {
        if (u == 0.0L || std::isinf(u)) return u;
        u = u * power_of_ten[power_step];
        n -= power_step;
    }
    return u * power_of_ten[static_cast<std::size_t>(n)];
}

// U divided by 10^n (n >= 0) in the same steps.
long double over_power_of_ten(long double u, std::int64_t n) {
    while (n > power_step) {
        if (u == 0.0L || std::isinf(u)) return u;
        u = u / power_of_ten[power_step];
        n -= power_step;
    }
    return u / power_of_ten[static_cast<std::size_t>(n)];
}

// b^n for n >= 0 (b >= 2) by repeated squaring, each square rounded to
// extended: the result starts at 1 and takes the square for each bit set in
// n, from the lowest up. A square that no bit needs is not formed. Once a
// square is infinite the result takes it or a later one, all infinite, so it
// is infinite at once: operations on infinities are slow on some processors.
long double power_by_squaring(long double b, std::int64_t n) {
    long double result = 1.0L;
    long double square = b;
    for (auto bits = static_cast<std::uint64_t>(n); bits != 0; bits >>= 1) {
        if (bits & 1U) result = result * square;
        if (bits == 1U) break;
        square = square * square;
        if (std::isinf(square)) return result * square;
    }
    return result;
}

}  // namespace

scanned_number scan_number(input_channel& in) { return scan(in); }

scanned_number scan_number(std::string_view text) {
    text_source in(text);
    return scan(in);
}

number_value value_of(const scanned_number& number) {
    if (number.length > number_text_limit) return {number_status::too_long, 0.0f};
    if (!number.well_formed) return {number_status::not_a_number, 0.0f};

    const int base = number.base;
    const auto b = static_cast<long double>(base);
    const std::size_t point = number.point;
    const std::size_t count = number.digit_count;
    long double u = 0.0L;
    std::int64_t scale = 0;

    // Before the point: U := U * b + d. Leading zeros leave U at zero.
    std::size_t i = 0;
    while (i < point && number.digits[i] == 0) ++i;
    for (; i < point; ++i) {
        u = u * b;
        u = u + static_cast<long double>(number.digits[i]);
    }
    // After the point the same, but zeros are held back until a later digit
    // needs them; those still held at the end are dropped.
    std::int64_t held = 0;
    for (; i < count; ++i) {
        const int d = number.digits[i];
        if (d == 0) {
            ++held;
            continue;
        }
        if (held > 0) {
            u = base == decimal_base ? times_power_of_ten(u, held) : u * power_by_squaring(b, held);
            scale -= held;
            held = 0;
        }
        u = u * b;
        u = u + static_cast<long double>(d);
        scale -= 1;
    }

    const std::int64_t s = scale + number.exponent;
    if (base == decimal_base) {
        if (s > 0) u = times_power_of_ten(u, s);
        if (s < 0) u = over_power_of_ten(u, -s);
    } else if (s >= 0) {
        u = u * power_by_squaring(b, s);
    } else {
        u = u * (1.0L / power_by_squaring(b, -s));
    }
    if (number.negative) u = -u;

    const float single = to_single(u);
    if (std::isinf(single) || std::isnan(single)) return {number_status::out_of_range, 0.0f};
    return {number_status::ok, single};
}

number_value value_of(std::string_view text) {
    const scanned_number number = scan_number(text);
    if (number.length != text.size()) return {number_status::not_a_number, 0.0f};
    return value_of(number);
}

}  // namespace console
