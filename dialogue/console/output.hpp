// Console output: texts, line ends, amounts in fixed-point form and integers
// in a width, all on standard output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

void put(std::string_view text);
void put(char character);
void put_line(std::string_view text);
void new_line();

// An amount with two decimals and no exponent, its sign and integer digits
// right-aligned in `fore` positions (wider when they need more).
void put_amount(float amount, int fore);
// An integer in decimal, right-aligned in `width` positions (wider when it
// needs more).
void put_integer(std::int64_t value, int width);

// The texts that those two write.
std::string fixed_point_text(float amount, int fore);
std::string integer_text(std::int64_t value, int width);

}  // namespace console
