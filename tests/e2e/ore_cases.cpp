// End-to-end cases for the two variants that hold the prices and the step as
// whole öre: torvelindran_0110 (reference checks with messages, VAT computed
// in whole öre and written with integer output) and torvelindran_1100 (silent
// re-prompt, rows computed in floating point from the öre values).
//
// What these cases pin down: the conversion of a typed amount to öre (floor of
// the single hundredfold, so some amounts lose one öre), the tests taken on öre
// values, the overflow report of the conversion with each input's line number,
// the VAT rounding of each variant, and tables near the top of the 32-bit öre
// range that must neither wrap around nor lose digits.

#include "expect.hpp"
#include "runner.hpp"
#include "table_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace e2e;

const std::string v0110 = "torvelindran_0110";
const std::string v1100 = "torvelindran_1100";

// One case for each program that ends normally, with the output of 0110 and
// that of 1100.
void add_each(std::vector<case_data>& cases, const std::string& name, const std::string& input,
              const std::string& out_0110, const std::string& out_1100) {
    cases.push_back({name, v0110, input, out_0110, "", 0});
    cases.push_back({name, v1100, input, out_1100, "", 0});
}

// The same where both programs write the same bytes.
void add_both(std::vector<case_data>& cases, const std::string& name, const std::string& input,
              const std::string& out) {
    add_each(cases, name, input, out, out);
}

// A run that the overflow check of the conversion on source line `line` ends
// right after the value's line was read.
case_data overflow_case(const std::string& name, const std::string& program, const std::string& input,
                        const std::string& dialogue, int line) {
    return {name, program, input, cut_run(dialogue), overflow_report(program, line), 1};
}

std::vector<case_data> ore_cases() {
    std::vector<case_data> cases;

    // 0.53 is held as the single 0.529999971…; its hundredfold rounds to a
    // single just below 53, so the price is 52 öre.
    add_both(cases, "amount_loses_one_ore", typed({"0.53", "0.53", "1", "25"}), plain_run(row("0.52", "0.13", "0.65")));

    // A step of 0.1 is exactly 10 öre: no drift, and the row of the last price
    // is there. The VAT of 7.5 and 22.5 öre rounds up in whole öre (0110); in
    // 1100 it is the single of 0.175 / 0.225, both just below, so it rounds down.
    add_each(cases, "tenth_steps_reach_last_price", typed({"0", "1", "0.1", "25"}), plain_run(tenth_steps(11, 25)),
             plain_run(tenth_steps(11, 25, {{8, "0.17"}, {10, "0.22"}})));

    // 1.005 and 1.001 both become 100 öre, so a last price typed lower than
    // the first is accepted: the test compares öre, not the typed values.
    add_both(cases, "last_price_equal_in_ore", typed({"1.005", "1.001", "1", "25"}),
             plain_run(row("1.00", "0.25", "1.25")));

    // -0 converts to 0 öre: no negative zero reaches the rows.
    add_both(cases, "negative_zero_first_price", typed({"-0", "1", "0.5", "25"}), plain_run(half_steps));

    // -0.001 floors to -1 öre and is refused; 0110 says why, 1100 only asks again.
    add_each(cases, "first_price_minus_one_ore_refused", typed({"-0.001", "0", "0", "1", "25"}),
             dialogue_run(prompt_first + refuse_first + four_prompts, row("0.00", "0.00", "0.00")),
             dialogue_run(prompt_first + four_prompts, row("0.00", "0.00", "0.00")));

    // A step of 0.009 is 0 öre and refused; 0.01 is 1 öre and accepted. The
    // 2-öre row shows the two VAT roundings: 0.5 öre rounds up in 0110, while
    // 1100 prints the single just below 0.005.
    add_each(cases, "step_below_one_ore_refused", typed({"0", "0.02", "0.009", "0.01", "25"}),
             dialogue_run(prompt_first + prompt_last + prompt_step + refuse_step + prompt_step + prompt_vat,
                          rows({{"0.00", "0.00", "0.00"}, {"0.01", "0.00", "0.01"}, {"0.02", "0.01", "0.03"}})),
             dialogue_run(prompt_first + prompt_last + prompt_step + prompt_step + prompt_vat,
                          rows({{"0.00", "0.00", "0.00"}, {"0.01", "0.00", "0.01"}, {"0.02", "0.00", "0.03"}})));

    // Every input refused once: first price -1 then 5, last price 4 then 6,
    // step 0.001 (0 öre) then 0.5, VAT 101 then 25. 1100 writes each prompt
    // twice in succession with nothing between.
    const std::string refusals_rows =
        rows({{"5.00", "1.25", "6.25"}, {"5.50", "1.38", "6.88"}, {"6.00", "1.50", "7.50"}});
    add_each(cases, "every_input_refused_once", typed({"-1", "5", "4", "6", "0.001", "0.5", "101", "25"}),
             dialogue_run(prompt_first + refuse_first + prompt_first + prompt_last + refuse_last + prompt_last +
                              prompt_step + refuse_step + prompt_step + prompt_vat + refuse_vat + prompt_vat,
                          refusals_rows),
             dialogue_run(prompt_first + prompt_first + prompt_last + prompt_last + prompt_step + prompt_step +
                              prompt_vat + prompt_vat,
                          refusals_rows));

    // The overflow check of the conversion fails right after the value's line
    // was read, before its test: no message, no new prompt, no heading.
    struct overflow_line {
        const std::string& program;
        int first, last, step;
    };
    for (const overflow_line& o : {overflow_line{v0110, 29, 39, 49}, overflow_line{v1100, 29, 38, 47}}) {
        cases.push_back(overflow_case("overflow_first_price", o.program, typed({"30000000", "30000000", "1", "25"}),
                                      prompt_first, o.first));
        cases.push_back(overflow_case("overflow_last_price", o.program, typed({"0", "30000000", "1", "25"}),
                                      prompt_first + prompt_last, o.last));
        cases.push_back(overflow_case("overflow_step", o.program, typed({"0", "1", "30000000", "25"}),
                                      prompt_first + prompt_last + prompt_step, o.step));
        // 21474835 is held as 21474836; its hundredfold rounds to 2^31.
        cases.push_back(overflow_case("overflow_just_above_largest", o.program,
                                      typed({"21474835", "21474835", "1", "0"}), prompt_first, o.first));
    }

    // 21474834 is the largest amount that converts: 2147483392 öre. 1100
    // writes the single of 21474833.92, which is 21474834.
    add_each(cases, "largest_amount", typed({"21474834", "21474834", "1", "0"}),
             plain_run(row("21474833.92", "0.00", "21474833.92")),
             plain_run(row("21474834.00", "0.00", "21474834.00")));

    // -21474837 converts to exactly -2^31 öre, which the check lets through and
    // the test refuses; -21474838 is below the range and ends the run.
    const std::string lowest = typed({"-21474837", "-21474838", "1", "1", "0"});
    cases.push_back(overflow_case("lowest_amount_refused_then_overflow", v0110, lowest,
                                  prompt_first + refuse_first + prompt_first, 29));
    cases.push_back(
        overflow_case("lowest_amount_refused_then_overflow", v1100, lowest, prompt_first + prompt_first, 29));

    // Whole-öre VAT rounding: 2.5 öre gives 3, 0.5 öre gives 1, and at 6 %
    // the rate is the single just below 0.06, so 25 öre gives 1.4999… öre, 1 öre.
    cases.push_back({"vat_half_ore_rounds_up", v0110, typed({"0.1", "0.1", "1", "25"}),
                     plain_run(row("0.10", "0.03", "0.13")), "", 0});
    add_each(cases, "vat_of_two_ore", typed({"0.02", "0.02", "1", "25"}), plain_run(row("0.02", "0.01", "0.03")),
             plain_run(row("0.02", "0.00", "0.03")));
    cases.push_back({"vat_rate_just_below_six_percent", v0110, typed({"0.25", "0.25", "1", "6"}),
                     plain_run(row("0.25", "0.01", "0.26")), "", 0});

    // A VAT percentage of -0: whole öre have no sign (0110); 1100 keeps the
    // negative zero of the floating-point VAT.
    add_each(cases, "negative_zero_vat", typed({"0", "1", "0.5", "-0"}),
             plain_run(rows({{"0.00", "0.00", "0.00"}, {"0.50", "0.00", "0.50"}, {"1.00", "0.00", "1.00"}})),
             plain_run(rows({{"0.00", "-0.00", "0.00"}, {"0.50", "-0.00", "0.50"}, {"1.00", "-0.00", "1.00"}})));

    // Above 131072 kronor the öre values still advance by exactly one öre, but
    // 1100 writes each price as its single, 1/64 krona apart; 0110 writes them
    // exactly.
    {
        std::string exact_rows;
        std::string single_rows;
        const char* exact[] = {"131072.00", "131072.01", "131072.02", "131072.03", "131072.04", "131072.05"};
        const char* single[] = {"131072.00", "131072.02", "131072.02", "131072.03", "131072.05", "131072.05"};
        for (int i = 0; i < 6; ++i) {
            exact_rows += row(exact[i], "0.00", exact[i]);
            single_rows += row(single[i], "0.00", single[i]);
        }
        add_each(cases, "one_ore_steps_above_2_17_kronor", typed({"131072", "131072.05", "0.01", "0"}),
                 plain_run(exact_rows), plain_run(single_rows));
    }

    // Tables whose next öre sum passes 2147483647: the table ends after the
    // last row at or below the last price, with no wrapped (negative) rows.
    //  - 21474830 (2147483008 öre) to 21474834 (2147483392 öre) by 3.50:
    //    rows 2147483008 and 2147483358, then the sum 2147483708;
    //  - 21474834 to 21474834 by 3: one row, then the sum 2147483692;
    //  - 0 to 21474834 by 20000000 (2000000000 öre): rows 0 and 2000000000,
    //    then the sum 4000000000.
    add_each(cases, "sum_passes_int_range_after_two_rows", typed({"21474830", "21474834", "3.5", "0"}),
             plain_run(rows({{"21474830.08", "0.00", "21474830.08"}, {"21474833.58", "0.00", "21474833.58"}})),
             plain_run(rows({{"21474830.00", "0.00", "21474830.00"}, {"21474834.00", "0.00", "21474834.00"}})));
    add_each(cases, "sum_passes_int_range_after_one_row", typed({"21474834", "21474834", "3", "0"}),
             plain_run(row("21474833.92", "0.00", "21474833.92")),
             plain_run(row("21474834.00", "0.00", "21474834.00")));
    add_both(cases, "sum_passes_int_range_by_far", typed({"0", "21474834", "20000000", "0"}),
             plain_run(rows({{"0.00", "0.00", "0.00"}, {"20000000.00", "0.00", "20000000.00"}})));

    // At 100 % the price with VAT of 2147483392 öre is 4294966784 öre, beyond
    // 32 bits: 0110 must write it in full. 1100 writes the singles: the price
    // and VAT 21474834, their sum rounded to the single 42949668.
    add_each(cases, "price_with_vat_beyond_int_range", typed({"21474834", "21474834", "1", "100"}),
             plain_run(row("21474833.92", "21474833.92", "42949667.84")),
             plain_run(row("21474834.00", "21474834.00", "42949668.00")));

    return cases;
}

E2E_CASES(WholeOre, ore_cases());

// Whole kronor, ".", two öre digits.
std::string ore_text(long long ore) {
    const long long rest = ore % 100;
    return std::to_string(ore / 100) + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// Runs 0 to 100 by 0.01 at 25 % and returns the rows, after checking
// everything around them.
std::vector<std::string> one_ore_step_rows(const std::string& program) {
    return table_rows(program, typed({"0", "100", "0.01", "25"}));
}

// A step of one öre never drifts: 0 to 100 kronor is exactly 10001 rows, row
// k at k öre. In 0110 the VAT of k öre at 25 % is k/4 rounded half up, so
// every row is known exactly.
TEST(WholeOreLongTable, OneOreStepsInWholeOreVat) {
    const std::vector<std::string> found = one_ore_step_rows(v0110);
    ASSERT_EQ(found.size(), 10001u);
    for (long long k = 0; k <= 10000; ++k) {
        const long long vat = (k + 2) / 4;
        const std::string expected = row(ore_text(k), ore_text(vat), ore_text(k + vat));
        ASSERT_EQ(found[static_cast<std::size_t>(k)], expected) << "row for " << k << " öre";
    }
}

// In 1100 every price up to 131072 kronor is written as its exact öre value.
TEST(WholeOreLongTable, OneOreStepsWithFloatingVat) {
    const std::vector<std::string> found = one_ore_step_rows(v1100);
    ASSERT_EQ(found.size(), 10001u);
    for (long long k = 0; k <= 10000; ++k) {
        ASSERT_EQ(found[static_cast<std::size_t>(k)].substr(0, 12), right(ore_text(k), 12))
            << "price of the row for " << k << " öre";
    }
    EXPECT_EQ(found.front(), row("0.00", "0.00", "0.00"));
    EXPECT_EQ(found.back(), row("100.00", "25.00", "125.00"));
}

}  // namespace
