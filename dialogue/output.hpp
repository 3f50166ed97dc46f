// Console output: texts, line ends, amounts in fixed-point form and integers
// in a width, all on standard output; and the two helpers of whole-number
// conversions, `floor` of a single and `overflow_check`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dialogue {

void put(std::string_view text);
void put(char character);
void put_line(std::string_view text);
void new_line(int spacing = 1);

// An amount with two decimals and no exponent, its sign and integer digits
// right-aligned in `fore` positions (wider when they need more).
void put(float amount, int fore, int aft = 2, int exp = 0);
// An integer in decimal, right-aligned in `width` positions (wider when it
// needs more).
void put(std::int64_t value, int width);

// The texts that those two `put`s write.
std::string fixed_point_text(float amount, int fore);
std::string integer_text(std::int64_t value, int width);

// The greatest whole number not above `value`; whole numbers, infinities and
// zeros (with their sign) come back unchanged.
float floor(float value);

// Returns when -2^31 <= value < 2^31; otherwise raises CONSTRAINT_ERROR with
// the message "<source>:<line> overflow check failed", at most 200 characters.
void overflow_check(long double value, std::string_view source, int check_line);
std::string overflow_message(std::string_view source, int check_line);

}  // namespace dialogue
