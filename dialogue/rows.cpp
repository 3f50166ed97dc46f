/*
 * Builds and writes the rows of the VAT table. Each row rule (running_sum, counted_rows,
 * stored_example_rows, cents_rows) yields the row prices in turn. standard_row_values or the öre
 * helpers then derive the VAT and the total, and write_row or cents_field prints them through the
 * console output. Every sum and product is formed in long double and rounded once to single with
 * to_single, so each stored amount is a single. No state is kept between calls beyond what the
 * console output holds.
 */
#include "rows.hpp"

#include "dialogue/console/arithmetic.hpp"
#include "dialogue/console/output.hpp"

#include <array>

namespace dialogue {

using console::new_line;
using console::put;
using console::put_amount;
using console::put_integer;
using console::put_line;
using console::round_half_away;
using console::to_single;

row_values standard_row_values(float row_price, float vat_percent) {
    row_values row{};
    row.row_price = row_price;
    const long double product = static_cast<long double>(row_price) * static_cast<long double>(vat_percent);
    row.vat_amount = to_single(product / 100.0L);
    row.price_with_vat = to_single(static_cast<long double>(row_price) + static_cast<long double>(row.vat_amount));
    return row;
}

namespace {

// The widths are shared with cents_field, so whole-öre rows put their columns exactly where float
// rows do.
constexpr int price_field = 9;
constexpr int vat_field = 14;
constexpr int price_with_vat_field = 17;

// Each left-anchored amount is written in a narrow width, so the next column starts a fixed gap
// after the previous amount ends, and a wider amount pushes later columns right.
constexpr std::string_view row_indent = "       ";            // 7 blanks
constexpr std::string_view column_gap = "             ";      // 13 blanks

void write_standard_row(const row_values& row) {
    put_amount(row.row_price, price_field);
    put_amount(row.vat_amount, vat_field);
    put_amount(row.price_with_vat, price_with_vat_field);
    new_line();
}

void write_left_anchored_row(const row_values& row) {
    put(row_indent);
    put_amount(row.row_price, 2);
    put(column_gap);
    put_amount(row.vat_amount, 1);
    put(column_gap);
    put_amount(row.price_with_vat, 2);
    new_line();
}

// The sum is rounded once to single. A step below half a unit in the last place of the price
// leaves the price unchanged, which running_sum takes as its end.
float advanced(float row_price, float step_length) {
    return to_single(static_cast<long double>(row_price) + static_cast<long double>(step_length));
}

}  // namespace

// The switch has no default, so a value outside the two listed layouts writes nothing.
void write_row(const row_values& row, row_layout layout) {
    switch (layout) {
        case row_layout::standard_row:
            write_standard_row(row);
            return;
        case row_layout::left_anchored_row:
            write_left_anchored_row(row);
            return;
    }
}

// row_due picks the end test once per table. For 10 to 15 in steps of 0.5, every sum is exact: the
// inclusive end gives 11 rows ending at 15.00, and the strict end gives 10 rows ending at 14.50.
void running_sum(const price_inputs& in, end_test end, row_layout layout) {
    const auto row_due = [&](float row_price) {
        return end == end_test::inclusive_end ? row_price <= in.last_price : row_price < in.last_price;
    };
    float row_price = in.first_price;
    while (row_due(row_price)) {
        write_row(standard_row_values(row_price, in.vat_percent), layout);
        const float next = advanced(row_price, in.step_length);
        // Without this test, a zero, negative or absorbed step would repeat the same row forever.
        // The negated comparison also ends the table on a NaN.
        if (!(next > row_price)) return;  // the price no longer advances: the table ends here
        row_price = next;
    }
}

std::int64_t row_count(const price_inputs& in, const counted_table& table) {
    const long double step_quotient =
        (static_cast<long double>(in.last_price) - static_cast<long double>(in.first_price)) /
        static_cast<long double>(in.step_length);
    long double counted = step_quotient;
    // The quotient is rounded to single before the floor. A quotient just below a whole number can
    // round up to it and so count one row more than flooring the exact quotient would.
    if (table.count == count_rule::floored_count) {
        const float floored_quotient = console::floor(to_single(step_quotient));
        counted = floored_quotient;
    }
    // The check runs before the conversion to an integer, so an out-of-range count raises an error
    // named by the table's source and check line instead of being converted.
    console::overflow_check(counted, table.source, table.check_line);
    // Held wider than 32 bits: a quotient just below 2^31 rounds to 2^31.
    return round_half_away(counted) + 1;
}

void counted_rows(const price_inputs& in, const counted_table& table) {
    const std::int64_t count = row_count(in, table);
    float running_price = in.first_price;
    // (row_index - 1) stays below 2^31; row_index itself may reach 2^31.
    for (std::int64_t row_index = 1; row_index <= count; ++row_index) {
        // With indexed_price, each row is recomputed from its index, so rounding does not build
        // up. With running_sum, each row carries the rounding of every earlier addition.
        float row_price = running_price;
        if (table.price == price_rule::indexed_price) {
            row_price = to_single(static_cast<long double>(row_index - 1) * static_cast<long double>(in.step_length) +
                                  static_cast<long double>(in.first_price));
        }
        write_row(standard_row_values(row_price, in.vat_percent), row_layout::standard_row);
        if (table.price == price_rule::running_sum) running_price = advanced(running_price, in.step_length);
    }
}

namespace {

// It stands for the rows that a stored table leaves out between its first three rows and its last.
constexpr std::string_view elision_line = "       .                 .                  .";

using example_table = std::array<std::string_view, 6>;

// The fields follow price_inputs: first price, last price, step, VAT percent.
constexpr price_inputs example_input_a{10.0f, 15.0f, 0.5f, 10.0f};
constexpr example_table example_table_a = {
    "       10.00             1.00               11.00", "       10.50             1.05               11.55",
    "       11.00             1.10               12.10", elision_line, elision_line,
    "       15.00             1.50               16.50"};

constexpr price_inputs example_input_b{10.0f, 12.0f, 0.3f, 20.0f};
constexpr example_table example_table_b = {
    "       10.00             2.00               12.00", "       10.30             2.06               12.36",
    "       10.60             2.12               12.72", elision_line, elision_line,
    "       11.80             2.36               14.16"};

// Equality of the stored singles, tested in dialogue order.
bool same_input(const price_inputs& a, const price_inputs& b) {
    // A NaN field never compares equal, so such an input writes no stored lines.
    return a.first_price == b.first_price && a.last_price == b.last_price && a.step_length == b.step_length &&
           a.vat_percent == b.vat_percent;
}

void put_lines(const example_table& table) {
    for (const std::string_view line : table) put_line(line);
}

}  // namespace

// An input matching neither example writes nothing at all, not even an empty line.
void stored_example_rows(const price_inputs& in) {
    if (same_input(in, example_input_a)) {
        put_lines(example_table_a);
    } else if (same_input(in, example_input_b)) {
        put_lines(example_table_b);
    }
}

namespace {

// An amount of whole öre as kronor, a point and two öre digits; the kronor
// right-aligned in `width` positions.
void cents_field(std::int64_t amount, int width) {
    // The kronor part goes into the field width, and the öre are written with width 0 after a
    // point, padded to two digits. Example: 105 gives "1", ".", "0", "5", which is 1.05.
    put_integer(amount / 100, width);
    put('.');
    if (amount % 100 <= 9) put('0');
    put_integer(amount % 100, 0);
}

void write_whole_ore_row(std::int32_t row_cents, float vat_rate, std::string_view source, int check_line) {
    const long double product = static_cast<long double>(row_cents) * static_cast<long double>(vat_rate);
    // The product is range-checked before rounding, so an out-of-range product raises an error
    // named by source and check_line.
    console::overflow_check(product, source, check_line);
    const std::int64_t vat_amount = round_half_away(product);
    // Held wider than 32 bits: a large price with its VAT may pass 2^31 öre.
    const std::int64_t price_with_vat = std::int64_t{row_cents} + vat_amount;
    cents_field(row_cents, price_field);
    cents_field(vat_amount, vat_field);
    cents_field(price_with_vat, price_with_vat_field);
    new_line();
}

// The amounts are computed in kronor as in standard_row_values, so they pass through single
// rounding and put_amount. whole_ore rows are written from exact integers instead.
void write_kronor_from_ore_row(std::int32_t row_cents, float vat_percent) {
    const long double q = static_cast<long double>(row_cents) / 100.0L;
    row_values row{};
    row.row_price = to_single(q);
    row.vat_amount = to_single(q * static_cast<long double>(vat_percent) / 100.0L);
    row.price_with_vat = to_single(q + static_cast<long double>(row.vat_amount));
    write_standard_row(row);
}

}  // namespace

void cents_rows(const cents_inputs& in, ore_row row, std::string_view source, int check_line) {
    // The VAT as a fraction, rounded once to single (used by whole-öre rows).
    const float vat_rate = to_single(static_cast<long double>(in.vat_percent) / 100.0L);
    // The running öre are held wider than 32 bits, so the sum after the last
    // row may pass 2^31 - 1 and still end the table.
    for (std::int64_t row_cents = in.first_price; row_cents <= in.last_price; row_cents += in.step_length) {
        // Inside the loop, row_cents never exceeds last_price, which is an int32, so the narrowing
        // keeps the value.
        const auto cents = static_cast<std::int32_t>(row_cents);
        if (row == ore_row::whole_ore) {
            write_whole_ore_row(cents, vat_rate, source, check_line);
        } else {
            write_kronor_from_ore_row(cents, in.vat_percent);
        }
    }
}

}  // namespace dialogue
