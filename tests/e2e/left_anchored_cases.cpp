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

using namespace e2e;

// Blanks per row: 7 / 13 / 13, plus the padding of a one-digit price or total.
// 10.00 / 2.50 / 12.50: numbers end in columns 12, 29 and 47.
const std::string row_10 = "       10.00             2.50             12.50\n";
// 5.00 / 1.25 / 6.25: price and total get one leading blank each (8, 14).
const std::string row_5 = "        5.00             1.25              6.25\n";
// 15.00 / 3.75 / 18.75
const std::string row_15 = "       15.00             3.75             18.75\n";

// Every case runs the whole checked dialogue and ends normally; only the
// rows differ from the reference layout.
std::vector<case_data> left_anchored_cases() {
    const std::string p = "torvelindran_0101";
    return {
        {"two_digit_price", p, typed({"10", "10", "1", "25"}), plain_run(row_10), "", 0},
        {"one_digit_price", p, typed({"5", "5", "1", "25"}), plain_run(row_5), "", 0},
        // 308.625 and 1543.125 are exact halves and round up; the wider price
        // and VAT push the later numbers right (ends 14, 33, 53).
        {"wide_numbers_push_right", p, typed({"1234.5", "1234.5", "1", "25"}),
         plain_run("       1234.50             308.63             1543.13\n"), "", 0},
        {"zero_price", p, typed({"0", "0", "1", "25"}), plain_run("        0.00             0.00              0.00\n"),
         "", 0},
        // A two-digit VAT moves the total one column right (ends 12, 30, 48).
        {"two_digit_vat", p, typed({"50", "50", "1", "25"}),
         plain_run("       50.00             12.50             62.50\n"), "", 0},
        {"three_digit_price", p, typed({"100", "100", "1", "25"}),
         plain_run("       100.00             25.00             125.00\n"), "", 0},
        // The width follows the rounded text: 9.999 prints as 10.00, no pad.
        {"price_rounding_up_to_two_digits", p, typed({"9.999", "9.999", "1", "0"}),
         plain_run("       10.00             0.00             10.00\n"), "", 0},
        // Negative zero: the sign replaces the pad of price and total and
        // widens the VAT to five characters.
        {"negative_zero_price", p, typed({"-0", "0", "1", "25"}),
         plain_run("       -0.00             -0.00             -0.00\n"), "", 0},
        {"three_rows", p, typed({"5", "15", "5", "25"}), plain_run(row_5 + row_10 + row_15), "", 0},
    };
}

E2E_CASES(LeftAnchoredRows, left_anchored_cases());

}  // namespace
