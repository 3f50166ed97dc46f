// torvelindran_0000 takes the four inputs as typed, without any test, and runs
// the inclusive running-price table on whatever arrives.
// torvelindran_0011 reads its inputs the same way and writes one of two stored
// tables when all four inputs equal a stored set, no rows otherwise.
#include "expect.hpp"
#include "runner.hpp"
#include "table_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace e2e;

std::vector<case_data> unchecked_cases() {
    const std::string p = "torvelindran_0000";
    // 1e38 is held as the single 99999996802856924650656260769173209088; at
    // 10^16 and above the text carries 18 significant digits, rounded
    // (...246|5065 gives ...247), then zeros.
    const std::string big = "99999996802856924700000000000000000000.00";
    return {
        // Nothing is refused: each table below follows the four prompts at once.
        {"first_above_last_no_row", p, typed({"5", "1", "1", "25"}), plain_run(""), "", 0},
        {"first_above_last_negative_step_no_row", p, typed({"10", "5", "-1", "25"}), plain_run(""), "", 0},
        {"first_above_last_zero_step_no_row", p, typed({"5", "1", "0", "25"}), plain_run(""), "", 0},
        {"equal_prices_one_row", p, typed({"7", "7", "2", "25"}), plain_run(row("7.00", "1.75", "8.75")), "", 0},
        {"negative_prices", p, typed({"-10", "-8", "1", "25"}),
         plain_run(rows({{"-10.00", "-2.50", "-12.50"}, {"-9.00", "-2.25", "-11.25"}, {"-8.00", "-2.00", "-10.00"}})),
         "", 0},
        // -0.125 and -0.625 round away from zero; -0.5 + 0.5 is positive zero.
        {"negative_halves_and_sum_to_zero", p, typed({"-1", "0", "0.5", "25"}),
         plain_run(rows({{"-1.00", "-0.25", "-1.25"}, {"-0.50", "-0.13", "-0.63"}, {"0.00", "0.00", "0.00"}})), "", 0},
        {"negative_vat", p, typed({"100", "100", "1", "-25"}), plain_run(row("100.00", "-25.00", "75.00")), "", 0},
        {"vat_above_hundred", p, typed({"10", "10", "1", "250"}), plain_run(row("10.00", "25.00", "35.00")), "", 0},
        // A zero VAT amount takes the sign of the product; -0 + +0 is +0.
        {"zero_price_negative_vat", p, typed({"0", "0", "1", "-25"}), plain_run(row("0.00", "-0.00", "0.00")), "", 0},
        {"negative_zero_price_negative_vat", p, typed({"-0", "0", "1", "-25"}),
         plain_run(row("-0.00", "0.00", "0.00")), "", 0},
        {"negative_price_zero_vat", p, typed({"-10", "-10", "1", "0"}),
         plain_run(row("-10.00", "-0.00", "-10.00")), "", 0},
        {"vat_amount_overflows_to_plus_infinity", p, typed({"1000", "1000", "1", "1e38"}),
         plain_run(row("1000.00", "+Inf" + std::string(13, '*'), "+Inf" + std::string(16, '*'))), "", 0},
        {"vat_amount_overflows_to_minus_infinity", p, typed({"1000", "1000", "1", "-1e38"}),
         plain_run(row("1000.00", "-Inf" + std::string(13, '*'), "-Inf" + std::string(16, '*'))), "", 0},
        // The next running price is +infinity, which ends the table.
        {"running_price_overflows", p, typed({"1e38", "3e38", "3e38", "0"}), plain_run(row(big, "0.00", big)), "", 0},
        {"tenth_steps", p, typed({"0", "1", "0.1", "25"}), plain_run(tenth_steps(10, 25)), "", 0},
        // Steps that never raise the running price: the table ends after the
        // first row, whose next price is not above it, and the run ends normally.
        {"zero_step_ends_after_one_row", p, typed({"1", "2", "0", "25"}),
         plain_run(row("1.00", "0.25", "1.25")), "", 0},
        {"negative_step_ends_after_one_row", p, typed({"1", "2", "-1", "25"}),
         plain_run(row("1.00", "0.25", "1.25")), "", 0},
        {"absorbed_step_ends_after_one_row", p, typed({"262144", "262145", "0.01", "25"}),
         plain_run(row("262144.00", "65536.00", "327680.00")), "", 0},
    };
}
E2E_CASES(UncheckedInput, unchecked_cases());

const std::string elision = "       .                 .                  .\n";
const std::string stored_a = "       10.00             1.00               11.00\n"
                             "       10.50             1.05               11.55\n"
                             "       11.00             1.10               12.10\n" +
                             elision + elision + "       15.00             1.50               16.50\n";
const std::string stored_b = "       10.00             2.00               12.00\n"
                             "       10.30             2.06               12.36\n"
                             "       10.60             2.12               12.72\n" +
                             elision + elision + "       11.80             2.36               14.16\n";

std::vector<case_data> stored_cases() {
    const std::string p = "torvelindran_0011";
    return {
        {"set_a", p, typed({"10", "15", "0.5", "10"}), plain_run(stored_a), "", 0},
        // Other spellings of the same four singles select the same table.
        {"set_a_other_spellings", p, typed({"10.0", "15", "0.5", "1e1"}), plain_run(stored_a), "", 0},
        {"set_a_vat_rounding_to_ten", p, typed({"10", "15", "0.5", "10.0000001"}), plain_run(stored_a), "", 0},
        {"set_b", p, typed({"10", "12", "0.3", "20"}), plain_run(stored_b), "", 0},
        {"set_b_step_spelt_0_30", p, typed({"10", "12", "0.30", "20"}), plain_run(stored_b), "", 0},
        // Near misses: another single in one place gives no rows at all.
        {"vat_one_single_above_ten", p, typed({"10", "15", "0.5", "10.000001"}), plain_run(""), "", 0},
        {"step_one_single_below_0_3", p, typed({"10", "12", "0.29999999", "20"}), plain_run(""), "", 0},
        {"sets_mixed", p, typed({"10", "15", "0.3", "20"}), plain_run(""), "", 0},
        {"negative_zero_first_price", p, typed({"-0", "15", "0.5", "10"}), plain_run(""), "", 0},
        {"first_above_last", p, typed({"15", "10", "0.5", "10"}), plain_run(""), "", 0},
        {"zero_step", p, typed({"0", "100", "0", "25"}), plain_run(""), "", 0},
    };
}
E2E_CASES(StoredTables, stored_cases());

}  // namespace
