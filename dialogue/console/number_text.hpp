// Reading a number is two steps kept apart. Scanning takes the characters of
// one number from the input, greedily and with a push-back of one byte, and
// notes what they say: the sign, the base, the mantissa's digits and where the
// point stands among them, the exponent, whether the characters form one
// complete number, and how many were taken. Valuing computes the number's
// value from that note alone, in extended arithmetic, without allocating.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace console {

class input_channel;

// The constants of number reading.
//
// The longest number text that is read; a longer one is consumed in full but
// refused.
inline constexpr std::size_t number_text_limit = 255;
// The base of a decimal number, and the bases a based literal may have.
inline constexpr int decimal_base = 10;
inline constexpr int smallest_base = 2;
inline constexpr int largest_base = 16;
// The exponent's digits are accumulated only while the value so far is at
// most this; further digits are taken but change nothing. The largest value
// accumulated, 214748363 * 10 + 9 = 2147483639, fits into 32 bits.
inline constexpr std::int32_t exponent_growth_limit = 214748363;

// What the scanner took. The digits are the mantissa's (for a based literal,
// those of its body), without "_" and without the point; at most
// number_text_limit of them are kept, all there are in a text that is not too
// long.
struct scanned_number {
    std::size_t length = 0;     // how many characters were taken
    bool well_formed = false;   // they form one complete number: syntax, base from 2 to 16, digits below it
    bool negative = false;      // a "-" leads
    int base = decimal_base;    // or the base a based literal gives, held no higher than largest_base + 1
    std::int32_t exponent = 0;  // the exponent with its sign, accumulated as said above; 0 when there is none
    std::uint16_t digit_count = 0;
    std::uint16_t point = 0;  // digits from this index on stand after the point; digit_count when none do
    std::array<std::uint8_t, number_text_limit> digits;  // the digits' values, 0 to 15; digit_count of them are set
};

// Takes the characters of one number from `in`, starting at its next byte;
// the first byte not taken is pushed back.
scanned_number scan_number(input_channel& in);
// The same, from the start of a text held in memory, whose end is taken as
// the end of input.
scanned_number scan_number(std::string_view text);

enum class number_status { ok, not_a_number, out_of_range, too_long };

struct number_value {
    number_status status = number_status::not_a_number;
    float value = 0.0f;
};

// The value of a scanned number: computed in extended arithmetic and rounded
// once to single at the end. A text longer than number_text_limit is too
// long, whatever it holds; one that does not form a number is not a number;
// one whose single is infinite is out of range.
number_value value_of(const scanned_number& number);
// The value of a text held in memory: it is a number only when the scanner
// takes all of it.
number_value value_of(std::string_view text);

}  // namespace console
