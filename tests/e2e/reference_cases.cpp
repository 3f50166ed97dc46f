// End-to-end cases for the reference dialogue: the four checked inputs with
// their refusal messages, the running price table with its single-precision
// drift, the fixed-point row layout, and the ends of input that stop a run.
// The reference dialogue is built as five programs that must behave
// identically; the main table runs torvelindran_0100, and a few whole runs
// are repeated on the other four.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expect.hpp"
#include "runner.hpp"
#include "table_rows.hpp"

namespace {

using namespace e2e;

const std::string reference = "torvelindran_0100";
const std::vector<std::string> reference_programs = {"torvelindran_0100", "torvelindran_0001", "torvelindran_0010",
                                                     "torvelindran_1001", "torvelindran_1110"};

// Rows of 0, 1, 0.2 at 25 percent: the running price hits 1.0 exactly.
const std::string rows_0_to_1_by_0_2 = rows({{"0.00", "0.00", "0.00"},
                                             {"0.20", "0.05", "0.25"},
                                             {"0.40", "0.10", "0.50"},
                                             {"0.60", "0.15", "0.75"},
                                             {"0.80", "0.20", "1.00"},
                                             {"1.00", "0.25", "1.25"}});

// Rows of 5, 6, 0.5 at 25 percent: 1.375 and 6.875 are exact halves and round up.
const std::string rows_5_to_6_by_0_5 =
    rows({{"5.00", "1.25", "6.25"}, {"5.50", "1.38", "6.88"}, {"6.00", "1.50", "7.50"}});

// -1, 5, 4, 6, 0.001, 0.5, 101, 25: each input refused once, then accepted.
// A refused value is answered by its message and the same prompt again; the
// earlier inputs are never asked again.
const std::string refusal_input = typed({"-1", "5", "4", "6", "0.001", "0.5", "101", "25"});
const std::string refusal_dialogue = prompt_first + refuse_first + prompt_first + prompt_last + refuse_last +
                                     prompt_last + prompt_step + refuse_step + prompt_step + prompt_vat +
                                     refuse_vat + prompt_vat;

// A step refused once, then accepted.
const std::string step_refused_dialogue =
    prompt_first + prompt_last + prompt_step + refuse_step + prompt_step + prompt_vat;

// The step accepted as minimum_step shows in the table from 0 to 0.01: the
// second running price equals the last price and gets its row.
const std::string rows_0_to_0_01 = rows({{"0.00", "0.00", "0.00"}, {"0.01", "0.00", "0.01"}});

const std::string rows_10_to_12_vat_0 =
    rows({{"10.00", "0.00", "10.00"}, {"11.00", "0.00", "11.00"}, {"12.00", "0.00", "12.00"}});
const std::string rows_10_to_12_vat_100 =
    rows({{"10.00", "10.00", "20.00"}, {"11.00", "11.00", "22.00"}, {"12.00", "12.00", "24.00"}});

std::vector<case_data> reference_cases() {
    std::vector<case_data> cases;
    const std::string ok = "";

    // Whole runs repeated on every program of the reference dialogue.
    for (const auto& program : reference_programs) {
        cases.push_back(
            {"complete_run", program, typed({"0", "1", "0.2", "25"}), plain_run(rows_0_to_1_by_0_2), ok, 0});
        cases.push_back({"every_input_refused_once", program, refusal_input,
                         dialogue_run(refusal_dialogue, rows_5_to_6_by_0_5), ok, 0});
    }

    const std::string p = reference;
    cases.insert(cases.end(), {
        // The same run with standard input through a pipe instead of a file.
        {"complete_run_from_pipe", p, typed({"0", "1", "0.2", "25"}), plain_run(rows_0_to_1_by_0_2), ok, 0,
         input_kind::pipe},

        // A last price equal to the first price is accepted: one row.
        {"one_row_table", p, typed({"10", "10", "1", "25"}), plain_run(row("10.00", "2.50", "12.50")), ok, 0},

        // 0 to 1 by 0.1 drifts above the exact prices: the eleventh running
        // price is 1.0000001192092896, above the last price, so no row 1.00.
        {"drift_misses_last_price", p, typed({"0", "1", "0.1", "25"}), plain_run(tenth_steps(10, 25)), ok, 0},

        // Exact halves at the third decimal round away from zero: 0.125 and 0.625.
        {"halves_round_away_from_zero", p, typed({"0", "1", "0.5", "25"}), plain_run(half_steps), ok, 0},

        // The price is printed as its single, 1.0049999952..., not as typed.
        {"price_printed_as_its_single", p, typed({"1.005", "1.005", "1", "10"}),
         plain_run(row("1.00", "0.10", "1.11")), ok, 0},

        // Negative zero passes the first-price check and flows through the row.
        {"negative_zero_first_price", p, typed({"-0", "1", "0.5", "25"}),
         plain_run(rows({{"-0.00", "-0.00", "-0.00"}, {"0.50", "0.13", "0.63"}, {"1.00", "0.25", "1.25"}})), ok, 0},

        // Negative zero as VAT makes every VAT amount negative zero.
        {"negative_zero_vat", p, typed({"0", "1", "0.5", "-0"}),
         plain_run(rows({{"0.00", "-0.00", "0.00"}, {"0.50", "-0.00", "0.50"}, {"1.00", "-0.00", "1.00"}})), ok, 0},

        // Both VAT bounds are accepted.
        {"vat_0", p, typed({"10", "12", "1", "0"}), plain_run(rows_10_to_12_vat_0), ok, 0},
        {"vat_100", p, typed({"10", "12", "1", "100"}), plain_run(rows_10_to_12_vat_100), ok, 0},

        // The checks compare stored singles: 0.0099999994 rounds to the single
        // of 0.01, 0.0099999993 and 0.0099 to singles below it.
        {"step_0_0099_refused", p, typed({"0", "0.01", "0.0099", "0.01", "25"}),
         dialogue_run(step_refused_dialogue, rows_0_to_0_01), ok, 0},
        {"step_rounding_to_minimum_accepted", p, typed({"0", "0.01", "0.0099999994", "25"}),
         plain_run(rows_0_to_0_01), ok, 0},
        {"step_just_below_minimum_refused", p, typed({"0", "0.01", "0.0099999993", "0.0099999994", "25"}),
         dialogue_run(step_refused_dialogue, rows_0_to_0_01), ok, 0},

        // 100.000003 rounds to 100.0 and is accepted; 100.000004 rounds above
        // it, and -0.0000001 is below 0: both refused with the interval message.
        {"vat_rounding_to_100_accepted", p, typed({"10", "10", "1", "100.000003"}),
         plain_run(row("10.00", "10.00", "20.00")), ok, 0},
        {"vat_just_above_100_refused", p, typed({"10", "10", "1", "100.000004", "100"}),
         dialogue_run(four_prompts + refuse_vat + prompt_vat, row("10.00", "10.00", "20.00")), ok, 0},
        {"vat_just_below_0_refused", p, typed({"10", "10", "1", "-0.0000001", "0"}),
         dialogue_run(four_prompts + refuse_vat + prompt_vat, row("10.00", "0.00", "10.00")), ok, 0},

        // "5 7": the 7 is discarded with its line; 6 is the last price.
        {"second_number_on_line_discarded", p, typed({"5 7", "6", "1", "25"}),
         plain_run(rows({{"5.00", "1.25", "6.25"}, {"6.00", "1.50", "7.50"}})), ok, 0},

        // Empty lines before a number are skipped and the prompt is not repeated.
        {"empty_lines_before_number", p, typed({"", "", "", "10", "", "10", "1", "25"}),
         plain_run(row("10.00", "2.50", "12.50")), ok, 0},

        // A price of 10^9 needs ten integer positions and widens its field by
        // one; the other two fields keep their widths and move right.
        {"price_widens_its_field", p, typed({"1000000000", "1000000000", "100", "25"}),
         plain_run(row("1000000000.00", "250000000.00", "1250000000.00")), ok, 0},

        // The price with VAT overflows to +infinity; the next running price is
        // +infinity too, which ends the rows.
        {"price_with_vat_overflows", p, typed({"3e38", "3.4e38", "1e38", "25"}),
         plain_run(row("300000000549775576000000000000000000000.00", "75000000137443893900000000000000000000.00",
                       "+Inf****************")),
         ok, 0},

        // From 262144 a step of 0.01 is absorbed: 262143.99 is stored as
        // 262143.984375, the next running price rounds up to 262144.0, and the
        // one after stays there. The table ends after that row.
        {"stalled_running_price_ends_table", p, typed({"262143.99", "262144.5", "0.01", "25"}),
         plain_run(rows({{"262143.98", "65536.00", "327679.97"}, {"262144.00", "65536.00", "327680.00"}})), ok, 0},

        // The input ends where the final line is awaited: the whole table and
        // the closing line are written, then the end error.
        {"end_of_input_at_final_wait", p, "0\n1\n0.2\n25\n", plain_run(rows_0_to_1_by_0_2), end_error, 1},

        // The input ends directly after the VAT's digits: the end error comes
        // before the check, so no heading; the open prompt line is ended.
        {"end_of_input_after_vat_digits", p, "0\n1\n0.2\n25", cut_run(four_prompts), end_error, 1},
    });
    return cases;
}

E2E_CASES(ReferenceDialogue, reference_cases());

// 100 to 101 by 0.1: the running price falls below the exact values but stays
// within half a cent, so all eleven rows print, the last at 100.99998474121094.
TEST(ReferenceLongTable, HundredToHundredOneByTenths) {
    const auto found = table_rows(reference, typed({"100", "101", "0.1", "25"}));
    ASSERT_EQ(found.size(), 11u);
    EXPECT_EQ(found[0], row("100.00", "25.00", "125.00"));
    EXPECT_EQ(found[1], row("100.10", "25.02", "125.13"));
    EXPECT_EQ(found[10], row("101.00", "25.25", "126.25"));
}

// 10 to 11 by 0.01: the running price drifts above the exact values, so the
// hundredth row is the last and there is no row for 11.00.
TEST(ReferenceLongTable, TenToElevenByHundredths) {
    const auto found = table_rows(reference, typed({"10", "11", "0.01", "25"}));
    ASSERT_EQ(found.size(), 100u);
    EXPECT_EQ(found[0], row("10.00", "2.50", "12.50"));
    EXPECT_EQ(found[99], row("10.99", "2.75", "13.74"));
}

// Between 2^17 and 2^18 singles are 1/64 apart, so each step of 0.01
// advances the price by 0.015625 and 64 steps reach 131073 exactly.
TEST(ReferenceLongTable, CoarseSinglesAboveTwoToThe17) {
    const auto found = table_rows(reference, typed({"131072", "131073", "0.01", "25"}));
    ASSERT_EQ(found.size(), 65u);
    const std::vector<std::string> first_prices = {"131072.00", "131072.02", "131072.03", "131072.05", "131072.06"};
    for (std::size_t i = 0; i < first_prices.size(); ++i) {
        EXPECT_EQ(found[i].substr(0, 12), right(first_prices[i], 12)) << "row " << i + 1;
    }
    EXPECT_EQ(found[0], row("131072.00", "32768.00", "163840.00"));
    EXPECT_EQ(found[64], row("131073.00", "32768.25", "163841.25"));
}

}  // namespace
