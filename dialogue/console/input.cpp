/*
 * Reads one number from a channel: line ends, blanks and tabs (form feeds too from a regular file)
 * are skipped, the scanner takes the number's text, and value_of turns it into a single, with any
 * status but ok becoming a data error. Discarding a line reads through its line feed.
 */
#include "input.hpp"

#include "arithmetic.hpp"
#include "errors.hpp"
#include "number_text.hpp"
#include "streams.hpp"

namespace console {

namespace {

constexpr int line_feed = '\n';
constexpr int form_feed = '\f';

void skip_to_number(input_channel& in) {
    for (;;) {
        const int c = in.read();
        if (c == input_channel::end_of_input) raise_end_error();
        if (c == line_feed || c == ' ' || c == '\t') continue;
        if (c == form_feed && in.is_regular_file()) continue;
        // The first byte of the number goes back so the scanner reads it as part of the number.
        in.push_back(c);
        return;
    }
}

}  // namespace

float get(input_channel& in) {
    set_floating_point_mode();
    skip_to_number(in);
    const number_value value = value_of(scan_number(in));
    switch (value.status) {
        case number_status::ok:
            return value.value;
        case number_status::too_long:
            raise_data_error(too_long_message);
        case number_status::out_of_range:
            raise_data_error(out_of_range_message);
        case number_status::not_a_number:
            break;
    }
    raise_data_error(not_a_number_message);
}

float get() { return get(standard_input()); }

void skip_line(input_channel& in) {
    int c = in.read();
    // Only input that has already ended raises; a last line without a line feed ends quietly at
    // the end of input.
    if (c == input_channel::end_of_input) raise_end_error();
    while (c != line_feed && c != input_channel::end_of_input) c = in.read();
    if (in.is_regular_file()) {
        // A page mark after the line end goes with the line.
        c = in.read();
        if (c != form_feed && c != input_channel::end_of_input) in.push_back(c);
    }
}

void skip_line() { skip_line(standard_input()); }

}  // namespace console
