// torvelindran_0111: the VAT percentage has a lower bound only (0), with its
// own refusal message; percentages above 100 reach the table, up to VAT
// amounts beyond the single range.
// torvelindran_1101: a row is written only while the running price is
// strictly below the last price.
#include "expect.hpp"
#include "runner.hpp"
#include "table_rows.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace e2e;

const std::string inf_vat = "+Inf" + std::string(13, '*');    // fills the 17-wide VAT field
const std::string inf_total = "+Inf" + std::string(16, '*');  // fills the 20-wide total field

std::vector<case_data> bound_cases() {
    const std::string p = "torvelindran_0111";
    return {
        // A negative percentage is refused with the lower-bound message and
        // only the VAT prompt comes again.
        {"negative_vat_refused_then_accepted", p, typed({"0", "0", "1", "-0.01", "25"}),
         dialogue_run(four_prompts + refuse_vat_below_zero + prompt_vat, row("0.00", "0.00", "0.00")), "", 0},
        // Negative zero passes the test and makes the VAT of a zero price -0.
        {"negative_zero_vat_accepted", p, typed({"0", "0", "1", "-0"}), plain_run(row("0.00", "-0.00", "0.00")), "", 0},
        {"vat_just_above_hundred", p, typed({"10", "10", "1", "100.5"}), plain_run(row("10.00", "10.05", "20.05")),
         "", 0},
        {"vat_150", p, typed({"10", "12", "1", "150"}),
         plain_run(rows({{"10.00", "15.00", "25.00"}, {"11.00", "16.50", "27.50"}, {"12.00", "18.00", "30.00"}})),
         "", 0},
        {"vat_1000", p, typed({"100", "100", "1", "1000"}), plain_run(row("100.00", "1000.00", "1100.00")), "", 0},
        // VAT 2^44 on 1600 is exactly 2^48: 18 characters, one more than the
        // VAT field, so the row is 50 characters long.
        {"vat_amount_wider_than_its_field", p, typed({"1600", "1600", "1", "17592186044416"}),
         plain_run(row("1600.00", "281474976710656.00", "281474976710656.00")), "", 0},
        // At 1e38 percent a price of 1000 overflows the stored VAT amount;
        // the infinity is written in its field and the table goes on to its end.
        {"infinite_vat_amount", p, typed({"0", "1000", "1000", "1e38"}),
         plain_run(rows({{"0.00", "0.00", "0.00"}, {"1000.00", inf_vat, inf_total}})), "", 0},
        {"infinite_vat_amount_at_341", p, typed({"341", "341", "1", "1e38"}),
         plain_run(row("341.00", inf_vat, inf_total)), "", 0},
        // 340 x 1e38 / 100 stays below the overflow bound: the VAT amount is the
        // single 339999995214436424907732413799364296704, and adding 340 leaves
        // it unchanged. At 10^16 and above the text carries 18 significant
        // digits, rounded (...424|907 gives ...425), then zeros.
        {"finite_vat_amount_at_340", p, typed({"340", "340", "1", "1e38"}),
         plain_run(row("340.00", "339999995214436425000000000000000000000.00",
                       "339999995214436425000000000000000000000.00")), "", 0},
        // The product 2e40 is beyond the single range but is never stored; the
        // quotient rounds to the single 199999993605713849301312521538346418176.
        {"finite_vat_amount_at_200", p, typed({"200", "200", "1", "1e38"}),
         plain_run(row("200.00", "199999993605713849000000000000000000000.00",
                       "199999993605713849000000000000000000000.00")), "", 0},
    };
}
E2E_CASES(VatLowerBoundOnly, bound_cases());

const std::string strict_end = "torvelindran_1101";

std::vector<case_data> strict_end_cases() {
    const std::string p = strict_end;
    return {
        // Equal first and last price: the heading is followed by the closing.
        {"equal_prices_no_row", p, typed({"5", "5", "1", "25"}), plain_run(""), "", 0},
        {"negative_zero_equals_zero_no_row", p, typed({"-0", "0", "1", "25"}), plain_run(""), "", 0},
        {"last_price_rounds_to_first_no_row", p, typed({"1", "1.00000001", "1", "25"}), plain_run(""), "", 0},
        // The running price lands exactly on the last price, which is not written.
        {"quarter_steps_stop_before_last", p, typed({"0", "1", "0.25", "20"}),
         plain_run(rows({{"0.00", "0.00", "0.00"},
                         {"0.25", "0.05", "0.30"},
                         {"0.50", "0.10", "0.60"},
                         {"0.75", "0.15", "0.90"}})), "", 0},
        {"fifth_steps_stop_before_last", p, typed({"0", "1", "0.2", "20"}),
         plain_run(rows({{"0.00", "0.00", "0.00"},
                         {"0.20", "0.04", "0.24"},
                         {"0.40", "0.08", "0.48"},
                         {"0.60", "0.12", "0.72"},
                         {"0.80", "0.16", "0.96"}})), "", 0},
        {"whole_steps_stop_before_last", p, typed({"0", "10", "1", "25"}),
         plain_run(rows({{"0.00", "0.00", "0.00"},
                         {"1.00", "0.25", "1.25"},
                         {"2.00", "0.50", "2.50"},
                         {"3.00", "0.75", "3.75"},
                         {"4.00", "1.00", "5.00"},
                         {"5.00", "1.25", "6.25"},
                         {"6.00", "1.50", "7.50"},
                         {"7.00", "1.75", "8.75"},
                         {"8.00", "2.00", "10.00"},
                         {"9.00", "2.25", "11.25"}})), "", 0},
        // The eleventh running price is just above 1: ended as in the reference.
        {"tenth_steps_pass_above_last", p, typed({"0", "1", "0.1", "20"}), plain_run(tenth_steps(10, 20)), "", 0},
        // The third running price is one single below the single of 1.6, so it
        // is written, and it prints as 1.60.
        {"running_price_just_below_last", p, typed({"1", "1.6", "0.3", "20"}),
         plain_run(rows({{"1.00", "0.20", "1.20"}, {"1.30", "0.26", "1.56"}, {"1.60", "0.32", "1.92"}})), "", 0},
    };
}
E2E_CASES(StrictEnd, strict_end_cases());

// Near 2^17 each step of 0.01 advances the price by 1/64; the 65th running
// price is exactly 131073 and is not written.
TEST(StrictEndLongTable, StopsOneRowShortOfTheLastPrice) {
    const std::vector<std::string> found = table_rows(strict_end, typed({"131072", "131073", "0.01", "20"}));
    ASSERT_EQ(found.size(), 64u);
    EXPECT_EQ(found.front(), row("131072.00", "26214.40", "157286.41"));
    EXPECT_EQ(found[1], row("131072.02", "26214.40", "157286.42"));
    EXPECT_EQ(found.back(), row("131072.98", "26214.60", "157287.58"));
}

// From 262144 upward a step of 0.01 is absorbed: the running price reaches
// 262144 and stays there while still below the last price. The table must end
// after that row instead of repeating it, and the closing follows as usual.
TEST(StrictEndLongTable, EndsWhenTheRunningPriceStalls) {
    const std::vector<std::string> found = table_rows(strict_end, typed({"262143.99", "262145", "0.01", "25"}));
    ASSERT_EQ(found.size(), 2u);
    // 262143.99 is held as 262143.984375; one step rounds it up to 262144.
    EXPECT_EQ(found.front(), row("262143.98", "65536.00", "327679.97"));
    EXPECT_EQ(found.back(), row("262144.00", "65536.00", "327680.00"));
}

}  // namespace
