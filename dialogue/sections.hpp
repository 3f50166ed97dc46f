// The parts of the dialogue that every program shares: the opening, the input
// loops with their check styles, the table heading and the closing.
#pragma once

#include "dialogue/console/input.hpp"
#include "dialogue/console/output.hpp"

#include <cstdint>
#include <string_view>

namespace dialogue {

// What an input loop does with a refused value.
enum class check_style {
    reprompt_loop,    // writes the input's refusal message and asks again
    silent_reprompt,  // asks again without a message
    no_validation,    // tests nothing: every value is taken as read
};

// One input: prompt, read a number, discard the rest of its line, convert the
// value, and test it; repeated until the value is accepted.
template <class Convert, class Accept>
auto input_loop(check_style style, std::string_view prompt, std::string_view input_error_message, Convert convert,
                Accept accept) {
    for (;;) {
        console::put(prompt);
        const float typed = console::get();
        console::skip_line();
        const auto value = convert(typed);
        if (style == check_style::no_validation || accept(value)) return value;
        if (style == check_style::reprompt_loop) console::put_line(input_error_message);
    }
}

// The test of the VAT percentage and the message that refuses it.
struct vat_check {
    bool (*accepts)(float vat_percent);
    std::string_view input_error_message;
};
extern const vat_check vat_in_range;       // 0 <= VAT <= 100
extern const vat_check vat_at_least_zero;  // 0 <= VAT

// The four inputs in kronor.
struct price_inputs {
    float first_price;
    float last_price;
    float step_length;
    float vat_percent;
};

// The four inputs with the prices and the step in whole öre.
struct cents_inputs {
    std::int32_t first_price;
    std::int32_t last_price;
    std::int32_t step_length;
    float vat_percent;
};

// The source lines that name a failed conversion to whole öre: of each
// amount, and of the VAT product of a row.
struct cents_check_lines {
    int first_price;
    int last_price;
    int step_length;
    int vat_product = 0;
};

// The smallest step accepted: the single nearest 0.01.
inline constexpr float minimum_step = 0.01f;

// The opening and the four input loops.
price_inputs input_section(check_style style, const vat_check& vat);
cents_inputs cents_input_section(check_style style, std::string_view source, const cents_check_lines& lines);

// An amount in kronor as whole öre: the hundredfold rounded to single, its
// floor range-checked and converted.
std::int32_t to_cents(float amount, std::string_view source, int check_line);

// The table section: the line end that closes the last prompt, the title,
// the column heading and its rule, then the rows.
void table_heading();
template <class WriteRows>
void table_section(WriteRows write_rows) {
    table_heading();
    write_rows();
}
// The closing line and the wait for one more input line.
void closing();

}  // namespace dialogue
