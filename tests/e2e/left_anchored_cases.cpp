// End-to-end cases for the left-anchored row layout: each row is 7 blanks,
// the price (fixed-point, 2 integer positions), 13 blanks, the VAT (1 integer
// position), 13 blanks and the price with VAT (2 integer positions). A number
// that needs more positions pushes the rest of the row to the right. The rows
// are written out literally so that every blank is counted here, not derived.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expect.hpp"
#include "runner.hpp"

namespace {

using e2e::case_data;

const std::string program = "torvelindran_0101";

// Every case runs the whole checked dialogue and ends normally; only the
// rows differ from the reference layout.
case_data table(const std::string& name, const std::string& input, const std::string& rows) {
    return {name, program, input, e2e::plain_run(rows), "", 0};
}

// Blanks per row: 7 / 13 / 13, plus the padding of a one-digit price or total.
// 10.00 / 2.50 / 12.50: numbers end in columns 12, 29 and 47.
const std::string row_10 = "       10.00             2.50             12.50\n";
// 5.00 / 1.25 / 6.25: price and total get one leading blank each (8, 14).
const std::string row_5 = "        5.00             1.25              6.25\n";
// 15.00 / 3.75 / 18.75
const std::string row_15 = "       15.00             3.75             18.75\n";

std::vector<case_data> left_anchored_cases() {
    return {
        table("two_digit_price", "10\n10\n1\n25\n\n", row_10),
        table("one_digit_price", "5\n5\n1\n25\n\n", row_5),
        // 308.625 and 1543.125 are exact halves and round up; the wider price
        // and VAT push the later numbers right (ends 14, 33, 53).
        table("wide_numbers_push_right", "1234.5\n1234.5\n1\n25\n\n",
              "       1234.50             308.63             1543.13\n"),
        table("zero_price", "0\n0\n1\n25\n\n", "        0.00             0.00              0.00\n"),
        // A two-digit VAT moves the total one column right (ends 12, 30, 48).
        table("two_digit_vat", "50\n50\n1\n25\n\n", "       50.00             12.50             62.50\n"),
        table("three_digit_price", "100\n100\n1\n25\n\n", "       100.00             25.00             125.00\n"),
        // The width follows the rounded text: 9.999 prints as 10.00, no pad.
        table("price_rounding_up_to_two_digits", "9.999\n9.999\n1\n0\n\n",
              "       10.00             0.00             10.00\n"),
        // Negative zero: the sign replaces the pad of price and total and
        // widens the VAT to five characters.
        table("negative_zero_price", "-0\n0\n1\n25\n\n", "       -0.00             -0.00             -0.00\n"),
        table("three_rows", "5\n15\n5\n25\n\n", row_5 + row_10 + row_15),
    };
}

E2E_CASES(left_anchored_rows, left_anchored_cases());

}  // namespace
