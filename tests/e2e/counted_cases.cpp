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

#include <array>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

using e2e::case_data;

const std::string rounded_running = "torvelindran_1000";
const std::string rounded_indexed = "torvelindran_1111";
const std::string floored_indexed = "torvelindran_1010";
const std::string floored_running = "torvelindran_1011";

// The source line that each program names when its row count fails the
// overflow check.
int check_line(const std::string& program) {
    return program == rounded_running || program == floored_running ? 65 : 66;
}

// The input of a run: first price, last price, step, VAT percentage, each on a
// line of its own, then an empty final line.
std::string typed(const std::string& first, const std::string& last, const std::string& step,
                  const std::string& vat = "25") {
    return first + "\n" + last + "\n" + step + "\n" + vat + "\n\n";
}

using row_values = std::array<const char*, 3>;  // price, VAT, price with VAT

std::string rows(std::initializer_list<row_values> values) {
    std::string result;
    for (const auto& v : values) result += e2e::row(v[0], v[1], v[2]);
    return result;
}

// The rows of the tables that go up from 0 in steps of 0.1. Row 8 is the only
// one in which the running price (0.70000005) and the price computed from the
// row number (0.69999999) print differently, so its VAT is given separately.
std::string tenths(std::size_t count, const char* row8_vat) {
    static const std::array<row_values, 14> all = {{
        {"0.00", "0.00", "0.00"}, {"0.10", "0.03", "0.13"}, {"0.20", "0.05", "0.25"},
        {"0.30", "0.08", "0.38"}, {"0.40", "0.10", "0.50"}, {"0.50", "0.13", "0.63"},
        {"0.60", "0.15", "0.75"}, {"0.70", "", "0.88"},     {"0.80", "0.20", "1.00"},
        {"0.90", "0.23", "1.13"}, {"1.00", "0.25", "1.25"}, {"1.10", "0.28", "1.38"},
        {"1.20", "0.30", "1.50"}, {"1.30", "0.33", "1.63"},
    }};
    std::string result;
    for (std::size_t i = 0; i < count && i < all.size(); ++i) {
        const row_values& v = all[i];
        result += e2e::row(v[0], i == 7 ? row8_vat : v[1], v[2]);
    }
    return result;
}

const char* row8_vat(const std::string& program) {
    return program == rounded_running || program == floored_running ? "0.18" : "0.17";
}

// A run that stops at the overflow check of its row count: the whole heading
// has been written, then nothing more on standard output.
case_data overflow_case(const std::string& name, const std::string& program, const std::string& input) {
    return {name, program, input, e2e::opening + e2e::four_prompts + e2e::heading,
            e2e::overflow_report(program, check_line(program)), 1, e2e::input_kind::file};
}

std::vector<case_data> rounded_count_cases() {
    std::vector<case_data> cases;
    for (const std::string& p : {rounded_running, rounded_indexed}) {
        const auto add = [&](const std::string& name, const std::string& input, const std::string& table) {
            cases.push_back({name, p, input, e2e::plain_run(table), "", 0, e2e::input_kind::file});
        };
        // 11 / 3 = 3.67 rounds to 4: the last row, 12, passes the last price.
        add("fraction_above_half_adds_row_past_last_price", typed("0", "11", "3"),
            rows({{"0.00", "0.00", "0.00"},
                  {"3.00", "0.75", "3.75"},
                  {"6.00", "1.50", "7.50"},
                  {"9.00", "2.25", "11.25"},
                  {"12.00", "3.00", "15.00"}}));
        // 9 / 4 = 2.25 rounds to 2: the table ends below the last price.
        add("fraction_below_half_ends_below_last_price", typed("0", "9", "4"),
            rows({{"0.00", "0.00", "0.00"}, {"4.00", "1.00", "5.00"}, {"8.00", "2.00", "10.00"}}));
        // An exact half rounds up, never to even.
        add("exact_half_rounds_up", typed("0", "10", "4"),
            rows({{"0.00", "0.00", "0.00"},
                  {"4.00", "1.00", "5.00"},
                  {"8.00", "2.00", "10.00"},
                  {"12.00", "3.00", "15.00"}}));
        add("half_of_one_step_rounds_up", typed("0", "0.5", "1"),
            rows({{"0.00", "0.00", "0.00"}, {"1.00", "0.25", "1.25"}}));
        // The single 0.4 is a little above 0.4: the quotient is just below 2.5.
        add("quotient_just_below_half_rounds_down", typed("0", "1", "0.4"),
            rows({{"0.00", "0.00", "0.00"}, {"0.40", "0.10", "0.50"}, {"0.80", "0.20", "1.00"}}));
        // The single 1.3 is a little below 1.3; 2.6 steps still round to 3.
        add("last_price_below_typed_value", typed("0", "1.3", "0.5"),
            rows({{"0.00", "0.00", "0.00"},
                  {"0.50", "0.13", "0.63"},
                  {"1.00", "0.25", "1.25"},
                  {"1.50", "0.38", "1.88"}}));
        // A quotient just below a whole number still reaches the last price.
        add("tenths_to_one_include_last_price", typed("0", "1", "0.1"), tenths(11, row8_vat(p)));
        add("tenths_to_one_point_three_include_last_price", typed("0", "1.3", "0.1"), tenths(14, row8_vat(p)));
        add("equal_prices_give_one_row", typed("5", "5", "0.01"), rows({{"5.00", "1.25", "6.25"}}));
        // The running price keeps the negative zero; the computed one is +0.
        add("negative_zero_first_price", typed("-0", "1", "0.5"),
            (p == rounded_running ? rows({{"-0.00", "-0.00", "-0.00"}}) : rows({{"0.00", "0.00", "0.00"}})) +
                rows({{"0.50", "0.13", "0.63"}, {"1.00", "0.25", "1.25"}}));

        cases.push_back(overflow_case("count_far_beyond_32_bits", p, typed("0", "100000000", "0.01")));
        // A quotient of exactly 2^31 is the excluded bound.
        cases.push_back(overflow_case("count_at_excluded_bound", p, typed("0", "2147483648", "1")));
    }
    return cases;
}

std::vector<case_data> floored_count_cases() {
    std::vector<case_data> cases;
    for (const std::string& p : {floored_indexed, floored_running}) {
        const auto add = [&](const std::string& name, const std::string& input, const std::string& table) {
            cases.push_back({name, p, input, e2e::plain_run(table), "", 0, e2e::input_kind::file});
        };
        // 11 / 3 = 3.67 floors to 3: no row for a fraction of a step.
        add("fraction_of_step_adds_no_row", typed("0", "11", "3"),
            rows({{"0.00", "0.00", "0.00"},
                  {"3.00", "0.75", "3.75"},
                  {"6.00", "1.50", "7.50"},
                  {"9.00", "2.25", "11.25"}}));
        add("fraction_above_half_floors", typed("0", "1", "0.6"),
            rows({{"0.00", "0.00", "0.00"}, {"0.60", "0.15", "0.75"}}));
        add("step_wider_than_range_gives_one_row", typed("0", "1", "5"), rows({{"0.00", "0.00", "0.00"}}));
        add("equal_prices_give_one_row", typed("5", "5", "1"), rows({{"5.00", "1.25", "6.25"}}));
        // These quotients lie just below a whole number but round to it as
        // singles, so the row for the last price is written.
        add("tenths_to_one_include_last_price", typed("0", "1", "0.1"), tenths(11, row8_vat(p)));
        add("tenths_to_one_half_include_last_price", typed("0", "0.5", "0.1"), tenths(6, row8_vat(p)));
        // These quotients stay below the whole number as singles: the table
        // ends one step short of the last price.
        add("tenths_to_one_point_three_stop_short", typed("0", "1.3", "0.1"), tenths(13, row8_vat(p)));
        add("twentieths_stop_short", typed("0", "0.65", "0.05"),
            rows({{"0.00", "0.00", "0.00"},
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
                  {"0.60", "0.15", "0.75"}}));
        add("three_tenths_stop_short", typed("0", "0.9", "0.3"),
            rows({{"0.00", "0.00", "0.00"}, {"0.30", "0.08", "0.38"}, {"0.60", "0.15", "0.75"}}));
        // The computed price of row 1 is +0; the running price keeps -0.
        add("negative_zero_first_price", typed("-0", "1", "0.5"),
            (p == floored_running ? rows({{"-0.00", "-0.00", "-0.00"}}) : rows({{"0.00", "0.00", "0.00"}})) +
                rows({{"0.50", "0.13", "0.63"}, {"1.00", "0.25", "1.25"}}));

        // The quotient is exactly 2^31, the excluded bound.
        cases.push_back(overflow_case("count_at_excluded_bound", p, typed("0", "21474836", "0.01")));
        // The quotient is beyond the single range and floors to +infinity.
        cases.push_back(overflow_case("count_infinite", p, typed("0", "3e38", "0.01")));
    }
    return cases;
}

E2E_CASES(counted_rounded, rounded_count_cases());
E2E_CASES(counted_floored, floored_count_cases());

// ---------------------------------------------------------------------------
// Long tables: the row count, the 49-character shape of every row, and the
// rows whose values are known exactly.

struct known_rows {
    int from;  // first row number, counted from 1
    int to;    // last row number, inclusive
    std::string text;  // the row without its line end
};

struct long_table {
    std::string name;  // letters, digits and '_' only
    std::string program;
    std::string input;
    int row_count;
    std::vector<known_rows> known;
};

void PrintTo(const long_table& t, std::ostream* os) { *os << t.program << " / " << t.name; }

std::string bare_row(const char* price, const char* vat, const char* total) {
    std::string text = e2e::row(price, vat, total);
    text.pop_back();  // the line feed
    return text;
}

known_rows at(int number, const char* price, const char* vat, const char* total) {
    return {number, number, bare_row(price, vat, total)};
}

known_rows span(int from, int to, const char* price, const char* vat, const char* total) {
    return {from, to, bare_row(price, vat, total)};
}

std::vector<long_table> long_tables() {
    std::vector<long_table> tables;
    for (const std::string& p : {floored_indexed, floored_running}) {
        const bool running = p == floored_running;
        tables.push_back({"tenths_to_three", p, typed("0", "3", "0.1"), 31,
                          {at(1, "0.00", "0.00", "0.00"),
                           running ? at(30, "2.90", "0.72", "3.62") : at(30, "2.90", "0.73", "3.63"),
                           at(31, "3.00", "0.75", "3.75")}});
        // Quotients of 20.999998 as singles: no row for the last price.
        tables.push_back({"twentieths_stop_short_of_last_price", p, typed("0", "1.05", "0.05"), 21,
                          {at(1, "0.00", "0.00", "0.00"), at(21, "1.00", "0.25", "1.25")}});
        tables.push_back({"tenths_stop_short_of_last_price", p, typed("0", "2.1", "0.1"), 21,
                          {at(1, "0.00", "0.00", "0.00"), at(21, "2.00", "0.50", "2.50")}});
        tables.push_back({"tenths_from_ten_to_twenty", p, typed("10", "20", "0.1"), 101,
                          {at(1, "10.00", "2.50", "12.50"),
                           running ? at(100, "19.90", "4.98", "24.88") : at(100, "19.90", "4.97", "24.88"),
                           at(101, "20.00", "5.00", "25.00")}});
        // After 10000 additions the running price has drifted a whole step
        // below the computed one (999.9029 against 1000).
        tables.push_back({"tenths_to_one_thousand", p, typed("0", "1000", "0.1"), 10001,
                          {at(1, "0.00", "0.00", "0.00"),
                           running ? at(10001, "999.90", "249.98", "1249.88")
                                   : at(10001, "1000.00", "250.00", "1250.00")}});
    }
    // At 300000 a step of 0.01 is below half the spacing of singles (0.03125):
    // a running price never moves, while a price computed from the row number
    // climbs the grid of singles.
    for (const std::string& p : {rounded_running, rounded_indexed, floored_indexed, floored_running}) {
        const bool running = p == rounded_running || p == floored_running;
        std::vector<known_rows> known;
        if (running) {
            known = {span(1, 101, "300000.00", "75000.00", "375000.00")};
        } else {
            known = {span(1, 2, "300000.00", "75000.00", "375000.00"),
                     span(3, 5, "300000.03", "75000.01", "375000.03"),
                     at(6, "300000.06", "75000.02", "375000.06"),
                     span(100, 101, "300001.00", "75000.25", "375001.25")};
        }
        tables.push_back({"step_below_single_spacing", p, typed("300000", "300001", "0.01"), 101, known});
    }
    return tables;
}

class counted_long_table : public ::testing::TestWithParam<long_table> {};

TEST_P(counted_long_table, writes_the_counted_rows) {
    const long_table& t = GetParam();
    const std::vector<std::string> body = e2e::table_rows(t.program, t.input);
    ASSERT_EQ(body.size(), static_cast<std::size_t>(t.row_count));
    for (std::size_t i = 0; i < body.size(); ++i) {
        EXPECT_EQ(body[i].size(), 49u) << "row " << i + 1 << ": " << body[i];
    }
    for (const known_rows& k : t.known) {
        for (int n = k.from; n <= k.to; ++n) {
            EXPECT_EQ(body[static_cast<std::size_t>(n - 1)], k.text) << "row " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(counted_long, counted_long_table, ::testing::ValuesIn(long_tables()),
                         [](const ::testing::TestParamInfo<long_table>& table) {
                             return table.param.program + "_" + table.param.name;
                         });

}  // namespace
