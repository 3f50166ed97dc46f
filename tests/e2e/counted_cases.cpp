// End-to-end cases for the four programs whose number of rows is fixed before
// the first row is written:
//   torvelindran_1000  rounded count, running price
//   torvelindran_1111  rounded count, price computed from the row number
//   torvelindran_1010  floored count, price computed from the row number
//   torvelindran_1011  floored count, running price
// The short tables are compared byte for byte; the long ones (tens to
// thousands of rows) are checked for their row count, the shape of every row
// and the rows whose values are known exactly.

#include "expect.hpp"
#include "runner.hpp"
#include "table_rows.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace e2e;

const std::string rounded_running = "torvelindran_1000";
const std::string rounded_indexed = "torvelindran_1111";
const std::string floored_indexed = "torvelindran_1010";
const std::string floored_running = "torvelindran_1011";

bool running_price(const std::string& program) { return program == rounded_running || program == floored_running; }

// The source line that each program names when its row count fails the
// overflow check.
int check_line(const std::string& program) { return running_price(program) ? 65 : 66; }

// The rows of the tables that go up from 0 in steps of 0.1 at 25 %. Row 8 is
// the only one in which the running price (0.70000005) and the price computed
// from the row number (0.69999999) print differently: the VAT of the latter
// falls below the half.
std::string tenths(const std::string& program, std::size_t count) {
    return running_price(program) ? tenth_steps(count, 25) : tenth_steps(count, 25, {{8, "0.17"}});
}

// Row 1 of a table from -0: the running price keeps the negative zero, the
// price computed from the row number is +0.
std::string first_row_from_negative_zero(const std::string& program) {
    return running_price(program) ? row("-0.00", "-0.00", "-0.00") : row("0.00", "0.00", "0.00");
}

// A run that stops at the overflow check of its row count: the whole heading
// has been written, then nothing more on standard output.
case_data overflow_case(const std::string& name, const std::string& program, const std::string& input) {
    return {name, program, input, opening + four_prompts + heading, overflow_report(program, check_line(program)), 1};
}

std::vector<case_data> rounded_count_cases() {
    std::vector<case_data> cases;
    for (const std::string& p : {rounded_running, rounded_indexed}) {
        cases.insert(cases.end(), {
            // 11 / 3 = 3.67 rounds to 4: the last row, 12, passes the last price.
            {"fraction_above_half_adds_row_past_last_price", p, typed({"0", "11", "3", "25"}),
             plain_run(rows({{"0.00", "0.00", "0.00"},
                             {"3.00", "0.75", "3.75"},
                             {"6.00", "1.50", "7.50"},
                             {"9.00", "2.25", "11.25"},
                             {"12.00", "3.00", "15.00"}})), "", 0},
            // 9 / 4 = 2.25 rounds to 2: the table ends below the last price.
            {"fraction_below_half_ends_below_last_price", p, typed({"0", "9", "4", "25"}),
             plain_run(rows({{"0.00", "0.00", "0.00"}, {"4.00", "1.00", "5.00"}, {"8.00", "2.00", "10.00"}})), "", 0},
            // An exact half rounds up, never to even.
            {"exact_half_rounds_up", p, typed({"0", "10", "4", "25"}),
             plain_run(rows({{"0.00", "0.00", "0.00"},
                             {"4.00", "1.00", "5.00"},
                             {"8.00", "2.00", "10.00"},
                             {"12.00", "3.00", "15.00"}})), "", 0},
            {"half_of_one_step_rounds_up", p, typed({"0", "0.5", "1", "25"}),
             plain_run(rows({{"0.00", "0.00", "0.00"}, {"1.00", "0.25", "1.25"}})), "", 0},
            // The single 0.4 is a little above 0.4: the quotient is just below 2.5.
            {"quotient_just_below_half_rounds_down", p, typed({"0", "1", "0.4", "25"}),
             plain_run(rows({{"0.00", "0.00", "0.00"}, {"0.40", "0.10", "0.50"}, {"0.80", "0.20", "1.00"}})), "", 0},
            // The single 1.3 is a little below 1.3; 2.6 steps still round to 3.
            {"last_price_below_typed_value", p, typed({"0", "1.3", "0.5", "25"}),
             plain_run(rows({{"0.00", "0.00", "0.00"},
                             {"0.50", "0.13", "0.63"},
                             {"1.00", "0.25", "1.25"},
                             {"1.50", "0.38", "1.88"}})), "", 0},
            // A quotient just below a whole number still reaches the last price.
            {"tenths_to_one_include_last_price", p, typed({"0", "1", "0.1", "25"}), plain_run(tenths(p, 11)), "", 0},
            {"tenths_to_one_point_three_include_last_price", p, typed({"0", "1.3", "0.1", "25"}),
             plain_run(tenths(p, 14)), "", 0},
            {"equal_prices_give_one_row", p, typed({"5", "5", "0.01", "25"}), plain_run(row("5.00", "1.25", "6.25")),
             "", 0},
            {"negative_zero_first_price", p, typed({"-0", "1", "0.5", "25"}),
             plain_run(first_row_from_negative_zero(p) +
                       rows({{"0.50", "0.13", "0.63"}, {"1.00", "0.25", "1.25"}})), "", 0},

            overflow_case("count_far_beyond_32_bits", p, typed({"0", "100000000", "0.01", "25"})),
            // A quotient of exactly 2^31 is the excluded bound.
            overflow_case("count_at_excluded_bound", p, typed({"0", "2147483648", "1", "25"})),
        });
    }
    return cases;
}

std::vector<case_data> floored_count_cases() {
    std::vector<case_data> cases;
    for (const std::string& p : {floored_indexed, floored_running}) {
        cases.insert(cases.end(), {
            // 11 / 3 = 3.67 floors to 3: no row for a fraction of a step.
            {"fraction_of_step_adds_no_row", p, typed({"0", "11", "3", "25"}),
             plain_run(rows({{"0.00", "0.00", "0.00"},
                             {"3.00", "0.75", "3.75"},
                             {"6.00", "1.50", "7.50"},
                             {"9.00", "2.25", "11.25"}})), "", 0},
            {"fraction_above_half_floors", p, typed({"0", "1", "0.6", "25"}),
             plain_run(rows({{"0.00", "0.00", "0.00"}, {"0.60", "0.15", "0.75"}})), "", 0},
            {"step_wider_than_range_gives_one_row", p, typed({"0", "1", "5", "25"}),
             plain_run(row("0.00", "0.00", "0.00")), "", 0},
            {"equal_prices_give_one_row", p, typed({"5", "5", "1", "25"}),
             plain_run(row("5.00", "1.25", "6.25")), "", 0},
            // These quotients lie just below a whole number but round to it as
            // singles, so the row for the last price is written.
            {"tenths_to_one_include_last_price", p, typed({"0", "1", "0.1", "25"}), plain_run(tenths(p, 11)), "", 0},
            {"tenths_to_one_half_include_last_price", p, typed({"0", "0.5", "0.1", "25"}),
             plain_run(tenths(p, 6)), "", 0},
            // These quotients stay below the whole number as singles: the table
            // ends one step short of the last price.
            {"tenths_to_one_point_three_stop_short", p, typed({"0", "1.3", "0.1", "25"}),
             plain_run(tenths(p, 13)), "", 0},
            {"twentieths_stop_short", p, typed({"0", "0.65", "0.05", "25"}),
             plain_run(rows({{"0.00", "0.00", "0.00"},
                             {"0.05", "0.01", "0.06"},
                             {"0.10", "0.03", "0.13"},
                             {"0.15", "0.04", "0.19"},
                             {"0.20", "0.05", "0.25"},
                             {"0.25", "0.06", "0.31"},
                             {"0.30", "0.08", "0.38"},
                             {"0.35", "0.09", "0.44"},
                             {"0.40", "0.10", "0.50"},
                             {"0.45", "0.11", "0.56"},
                             {"0.50", "0.13", "0.63"},
                             {"0.55", "0.14", "0.69"},
                             {"0.60", "0.15", "0.75"}})), "", 0},
            {"three_tenths_stop_short", p, typed({"0", "0.9", "0.3", "25"}),
             plain_run(rows({{"0.00", "0.00", "0.00"}, {"0.30", "0.08", "0.38"}, {"0.60", "0.15", "0.75"}})), "", 0},
            {"negative_zero_first_price", p, typed({"-0", "1", "0.5", "25"}),
             plain_run(first_row_from_negative_zero(p) +
                       rows({{"0.50", "0.13", "0.63"}, {"1.00", "0.25", "1.25"}})), "", 0},

            // The quotient is exactly 2^31, the excluded bound.
            overflow_case("count_at_excluded_bound", p, typed({"0", "21474836", "0.01", "25"})),
            // The quotient is beyond the single range and floors to +infinity.
            overflow_case("count_infinite", p, typed({"0", "3e38", "0.01", "25"})),
        });
    }
    return cases;
}

E2E_CASES(CountedRounded, rounded_count_cases());
E2E_CASES(CountedFloored, floored_count_cases());

// ---------------------------------------------------------------------------
// Long tables: the row count, the 49-character shape of every row, and the
// rows whose values are known exactly.

struct known_rows {
    int from;          // first row number, counted from 1
    int to;            // last row number, inclusive
    std::string text;  // the row with its line end
};

struct long_table {
    std::string name;  // letters, digits and '_' only
    std::string program;
    std::string input;
    int row_count;
    std::vector<known_rows> known;
};

void PrintTo(const long_table& t, std::ostream* os) { *os << t.program << " / " << t.name; }

known_rows at(int number, const char* price, const char* vat, const char* total) {
    return {number, number, row(price, vat, total)};
}

known_rows span(int from, int to, const char* price, const char* vat, const char* total) {
    return {from, to, row(price, vat, total)};
}

std::vector<long_table> long_tables() {
    std::vector<long_table> tables;
    for (const std::string& p : {floored_indexed, floored_running}) {
        const bool running = running_price(p);
        tables.push_back({"tenths_to_three", p, typed({"0", "3", "0.1", "25"}), 31,
                          {at(1, "0.00", "0.00", "0.00"),
                           running ? at(30, "2.90", "0.72", "3.62") : at(30, "2.90", "0.73", "3.63"),
                           at(31, "3.00", "0.75", "3.75")}});
        // Quotients of 20.999998 as singles: no row for the last price.
        tables.push_back({"twentieths_stop_short_of_last_price", p, typed({"0", "1.05", "0.05", "25"}), 21,
                          {at(1, "0.00", "0.00", "0.00"), at(21, "1.00", "0.25", "1.25")}});
        tables.push_back({"tenths_stop_short_of_last_price", p, typed({"0", "2.1", "0.1", "25"}), 21,
                          {at(1, "0.00", "0.00", "0.00"), at(21, "2.00", "0.50", "2.50")}});
        tables.push_back({"tenths_from_ten_to_twenty", p, typed({"10", "20", "0.1", "25"}), 101,
                          {at(1, "10.00", "2.50", "12.50"),
                           running ? at(100, "19.90", "4.98", "24.88") : at(100, "19.90", "4.97", "24.88"),
                           at(101, "20.00", "5.00", "25.00")}});
        // After 10000 additions the running price has drifted a whole step
        // below the computed one (999.9029 against 1000).
        tables.push_back({"tenths_to_one_thousand", p, typed({"0", "1000", "0.1", "25"}), 10001,
                          {at(1, "0.00", "0.00", "0.00"),
                           running ? at(10001, "999.90", "249.98", "1249.88")
                                   : at(10001, "1000.00", "250.00", "1250.00")}});
    }
    // At 300000 a step of 0.01 is below half the spacing of singles (0.03125):
    // a running price never moves, while a price computed from the row number
    // climbs the grid of singles.
    for (const std::string& p : {rounded_running, rounded_indexed, floored_indexed, floored_running}) {
        std::vector<known_rows> known;
        if (running_price(p)) {
            known = {span(1, 101, "300000.00", "75000.00", "375000.00")};
        } else {
            known = {span(1, 2, "300000.00", "75000.00", "375000.00"),
                     span(3, 5, "300000.03", "75000.01", "375000.03"),
                     at(6, "300000.06", "75000.02", "375000.06"),
                     span(100, 101, "300001.00", "75000.25", "375001.25")};
        }
        tables.push_back({"step_below_single_spacing", p, typed({"300000", "300001", "0.01", "25"}), 101, known});
    }
    return tables;
}

class CountedLongTable : public ::testing::TestWithParam<long_table> {};

TEST_P(CountedLongTable, WritesTheCountedRows) {
    const long_table& t = GetParam();
    const std::vector<std::string> body = table_rows(t.program, t.input);
    ASSERT_EQ(body.size(), static_cast<std::size_t>(t.row_count));
    for (std::size_t i = 0; i < body.size(); ++i) {
        EXPECT_EQ(body[i].size(), 50u) << "row " << i + 1 << ": " << body[i];  // 49 characters, the line feed
    }
    for (const known_rows& k : t.known) {
        for (int n = k.from; n <= k.to; ++n) {
            EXPECT_EQ(body[static_cast<std::size_t>(n - 1)], k.text) << "row " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Counted, CountedLongTable, ::testing::ValuesIn(long_tables()),
                         [](const ::testing::TestParamInfo<long_table>& table) {
                             return table.param.program + "_" + table.param.name;
                         });

}  // namespace
