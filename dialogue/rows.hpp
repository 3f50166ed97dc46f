// The rows of a VAT table: what a row holds, how it is laid out, and the
// rules that produce the rows (a running price with an end test, a count
// fixed beforehand, whole öre, or stored lines).
#pragma once

#include "sections.hpp"

#include <cstdint>
#include <string_view>

namespace dialogue {

struct row_values {
    float row_price;
    float vat_amount;
    float price_with_vat;
};

// The VAT of a price, (price × VAT percentage) / 100 in extended arithmetic
// stored as a single, and the price with that stored VAT added.
row_values standard_row_values(float row_price, float vat_percent);

enum class row_layout {
    standard_row,       // three fields right-aligned under the column heading
    left_anchored_row,  // narrow fields, each a fixed distance after the one before
};
void write_row(const row_values& row, row_layout layout);

// Rows of a running price that starts at the first price and is advanced by
// the step after each row, while the end test holds. A running price that the
// step no longer raises (the step absorbed by rounding, or a step of zero or
// below) ends the table after its row.
enum class end_test {
    inclusive_end,  // a row while the running price <= the last price
    strict_end,     // a row while the running price < the last price
};
void running_sum(const price_inputs& in, end_test end, row_layout layout);

// Rows counted beforehand from (last price - first price) / step.
enum class count_rule {
    rounded_count,  // the quotient rounded to the nearest whole number, halves up
    floored_count,  // the quotient rounded to single, then floored
};
enum class price_rule {
    running_sum,    // the running price, advanced by the step after each row
    indexed_price,  // (row number - 1) × step + first price, for each row afresh
};
struct counted_table {
    count_rule count;
    price_rule price;
    std::string_view source;  // names a failed range check of the count
    int check_line;
};
// The number of rows; raises CONSTRAINT_ERROR when the count's value is
// outside the 32-bit range.
std::int64_t row_count(const price_inputs& in, const counted_table& table);
void counted_rows(const price_inputs& in, const counted_table& table);

// Six stored lines for each of two exact inputs, nothing for any other.
void stored_example_rows(const price_inputs& in);

// Rows in whole öre from the first price to the last price.
enum class ore_row {
    whole_ore,        // the VAT rounded to whole öre, every amount written exactly
    kronor_from_ore,  // each amount computed in kronor from the row's öre
};
// A failed range check of a row's VAT product names `source` and `check_line`.
void cents_rows(const cents_inputs& in, ore_row row, std::string_view source, int check_line);

}  // namespace dialogue
