// Reading a number is two steps kept apart: scanning takes the characters of
// one number from the input, greedily and with a push-back of one byte;
// valuing checks the text's syntax and computes its value.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

class input_channel;

// The longest number text that is read; a longer one is consumed in full but
// refused.
inline constexpr std::size_t number_text_limit = 255;

struct scanned_number {
    std::string text;        // the characters taken, at most number_text_limit + 1 kept
    std::size_t length = 0;  // how many characters were taken
};

// Takes the characters of one number from `in`, starting at its next byte;
// the first byte not taken is pushed back.
scanned_number scan_number(input_channel& in);

enum class number_status { ok, not_a_number, out_of_range };

struct number_value {
    number_status status = number_status::not_a_number;
    float value = 0.0f;
};

// Checks that `text` is one complete number (decimal or based, with "_"
// between digits and an optional exponent) and computes its value in extended
// arithmetic, rounded once to single at the end.
number_value value_of(std::string_view text);

}  // namespace console
