/*
 * Implements the dialogue shared by the programs: the two VAT checks, the kronor and öre input
 * sections, the table heading and the closing. Each input section writes the opening, then reads
 * the first price, last price, step and VAT percent in that order through input_loop. The
 * last-price test reads the first price already stored in the result, so this order is required.
 * The öre section converts each typed amount to whole öre with to_cents before it is tested.
 */
#include "sections.hpp"

#include "dialogue/console/arithmetic.hpp"
#include "texts.hpp"

namespace dialogue {

using console::new_line;
using console::put_line;

// The lambdas capture nothing, so they convert to the plain function pointer that vat_check holds.
// Both bounds are inclusive, and a NaN fails every comparison and is refused.
const vat_check vat_in_range{[](float v) { return v >= 0.0f && v <= 100.0f; }, texts::vat_percent_refused};
const vat_check vat_at_least_zero{[](float v) { return v >= 0.0f; }, texts::vat_percent_below_zero};

namespace {

void opening() {
    new_line();
    put_line(texts::input_title);
    put_line(texts::input_title_underline);
}

// This is the identity conversion for kronor inputs, so input_loop returns the float as typed.
float as_read(float value) { return value; }

// Both sections read the VAT this way. The öre section always passes vat_in_range.
float read_vat_percent(check_style style, const vat_check& vat) {
    return input_loop(style, texts::vat_percent_prompt, vat.input_error_message, as_read, vat.accepts);
}

}  // namespace

price_inputs input_section(check_style style, const vat_check& vat) {
    opening();
    price_inputs in{};
    in.first_price = input_loop(style, texts::first_price_prompt, texts::first_price_refused, as_read,
                                [](float v) { return v >= 0.0f; });
    // Capturing by reference lets the test see in.first_price, which was set by the loop above.
    in.last_price = input_loop(style, texts::last_price_prompt, texts::last_price_refused, as_read,
                               [&](float v) { return v >= in.first_price; });
    in.step_length = input_loop(style, texts::step_length_prompt, texts::step_length_refused, as_read,
                                [](float v) { return v >= minimum_step; });
    in.vat_percent = read_vat_percent(style, vat);
    return in;
}

// Rounding the hundredfold to single before the floor keeps amounts such as 0.29 whole. 0.29f is
// about 0.28999999, its hundredfold rounds to exactly 29 in single, and the floor is 29 rather
// than 28. The floor is range-checked before the cast.
std::int32_t to_cents(float amount, std::string_view source, int check_line) {
    const float hundredfold = console::to_single(static_cast<long double>(amount) * 100.0L);
    const float whole = console::floor(hundredfold);
    console::overflow_check(whole, source, check_line);
    return static_cast<std::int32_t>(whole);
}

cents_inputs cents_input_section(check_style style, std::string_view source, const cents_check_lines& lines) {
    opening();
    cents_inputs in{};
    // Each input gets its own converter carrying its own check line, so a failed conversion names
    // the input that caused it.
    const auto cents_at = [source](int check_line) {
        return [source, check_line](float v) { return to_cents(v, source, check_line); };
    };
    in.first_price = input_loop(style, texts::first_price_prompt, texts::first_price_refused,
                                cents_at(lines.first_price), [](std::int32_t c) { return c >= 0; });
    in.last_price = input_loop(style, texts::last_price_prompt, texts::last_price_refused, cents_at(lines.last_price),
                               [&](std::int32_t c) { return c >= in.first_price; });
    in.step_length = input_loop(style, texts::step_length_prompt, texts::step_length_refused,
                                cents_at(lines.step_length), [](std::int32_t c) { return c > 0; });
    in.vat_percent = read_vat_percent(style, vat_in_range);
    return in;
}

void table_heading() {
    new_line();
    put_line(texts::table_title);
    put_line(texts::table_title_underline);
    put_line(texts::column_heading);
    put_line(texts::rule_line);
}

void closing() {
    // skip_line waits for the user to finish one more line before the program goes on.
    put_line(texts::closing_line);
    console::skip_line();
}

}  // namespace dialogue
