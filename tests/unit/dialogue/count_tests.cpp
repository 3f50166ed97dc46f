// Row counts of the counted tables near the top of the 32-bit range, where
// the count itself no longer fits 32 bits but the range check still passes.
#include "dialogue/rows.hpp"
#include "unit/raised.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using dialogue::count_rule;
using dialogue::counted_table;
using dialogue::price_inputs;
using dialogue::price_rule;

const counted_table rounded{count_rule::rounded_count, price_rule::indexed_price, "torvelindran_1111", 66};
const counted_table floored{count_rule::floored_count, price_rule::indexed_price, "torvelindran_1010", 66};

// (last - first) / step with first 256 + f, last 2^31 + 256, step 1 gives a
// quotient of 2^31 - f.
price_inputs quotient_below_two_to_31_by(float f) { return {256.0f + f, 2147483904.0f, 1.0f, 25.0f}; }

std::optional<unit::raised_error> count_raised(const price_inputs& in, const counted_table& table) {
    return unit::raised([&] { dialogue::row_count(in, table); });
}

TEST(RowCount, RoundedQuotientNearTwoTo31KeepsItsFullCount) {
    const struct {
        float below;
        std::int64_t rows;
    } cases[] = {
        {0.25f, 2147483648LL + 1},  // 2147483647.75 rounds up to 2^31
        {0.5f, 2147483648LL + 1},   // 2147483647.5, a half, rounds up
        {0.75f, 2147483647LL + 1},  // 2147483647.25
        {1.5f, 2147483647LL + 1},   // 2147483646.5
        {2.5f, 2147483646LL + 1},   // 2147483645.5 rounds up to ...646
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dialogue::row_count(quotient_below_two_to_31_by(c.below), rounded), c.rows) << c.below;
    }
}

TEST(RowCount, TheExcludedBoundFailsTheRangeCheck) {
    EXPECT_EQ(count_raised(quotient_below_two_to_31_by(0.0f), rounded),
              unit::constraint_error("torvelindran_1111:66 overflow check failed"));
    // The floored count checks the quotient rounded to single: 2^31 - 0.25
    // rounds to 2^31 and fails; the largest single below 2^31 passes.
    EXPECT_EQ(count_raised(quotient_below_two_to_31_by(0.25f), floored),
              unit::constraint_error("torvelindran_1010:66 overflow check failed"));
    EXPECT_EQ(dialogue::row_count({0.0f, 2147483520.0f, 1.0f, 25.0f}, floored), 2147483521LL);
}

TEST(RowCount, EqualPricesGiveOneRow) {
    EXPECT_EQ(dialogue::row_count({5.0f, 5.0f, 0.01f, 25.0f}, rounded), 1);
    EXPECT_EQ(dialogue::row_count({-0.0f, 0.0f, 0.01f, 25.0f}, floored), 1);
}

}  // namespace
