// Number output: the fixed-point and integer texts, floor and the range check.
#include "dialogue/console/arithmetic.hpp"
#include "dialogue/console/output.hpp"
#include "unit/raised.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using console::fixed_point_text;
using console::integer_text;

// The float and its bit pattern convert both ways. Tests can then walk neighbouring singles by
// stepping the integer, and compare results bit for bit, which tells -0.0 from 0.0.
float single(std::uint32_t bits) { return std::bit_cast<float>(bits); }
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

constexpr float inf = std::numeric_limits<float>::infinity();

struct fixed_case {
    float value;
    const char* text;
    // Expected blanks make the text fill fore + 3 characters when it fits. With fore 9, "0.00"
    // gets 8 and "-10.50" gets 6, so 12 characters each; a longer text gets none.
    int blanks_fore_9, blanks_fore_2, blanks_fore_1;
};

// Each value's text and the blanks written before it with fore 9, 2 and 1.
const fixed_case fixed_cases[] = {
    {0.0f, "0.00", 8, 1, 0},
    {-0.0f, "-0.00", 7, 0, 0},
    {0.125f, "0.13", 8, 1, 0},
    {0.1f, "0.10", 8, 1, 0},
    {2.675f, "2.67", 8, 1, 0},
    {1.005f, "1.00", 8, 1, 0},
    {0.025f, "0.03", 8, 1, 0},
    {0.015f, "0.01", 8, 1, 0},
    {0.005f, "0.00", 8, 1, 0},
    {-0.001f, "-0.00", 7, 0, 0},
    {-1.5f, "-1.50", 7, 0, 0},
    {10.5f, "10.50", 7, 0, 0},
    {-10.5f, "-10.50", 6, 0, 0},
    {25.0f, "25.00", 7, 0, 0},
    {123.456f, "123.46", 6, 0, 0},
    {16777216.0f, "16777216.00", 1, 0, 0},
    {99999999.0f, "100000000.00", 0, 0, 0},
    {1234567936.0f, "1234567936.00", 0, 0, 0},
    {-123456792.0f, "-123456792.00", 0, 0, 0},
    {1e16f, "10000000272564224.00", 0, 0, 0},
    {35125994017585065449899495048347648.0f, "35125994017585065500000000000000000.00", 0, 0, 0},
    {std::numeric_limits<float>::max(), "340282346638528860000000000000000000000.00", 0, 0, 0},
    {-std::numeric_limits<float>::max(), "-340282346638528860000000000000000000000.00", 0, 0, 0},
    {281474976710656.0f, "281474976710656.00", 0, 0, 0},
    {std::numeric_limits<float>::denorm_min(), "0.00", 8, 1, 0},
};

TEST(FixedPointText, WritesTwoRoundedDecimalsRightAlignedInForePositions) {
    for (const auto& c : fixed_cases) {
        SCOPED_TRACE(c.text);
        // Padding plus text is expected whole, so a text wider than the field is never cut, e.g.
        // "100000000.00" at fore 9.
        EXPECT_EQ(fixed_point_text(c.value, 9), blanks(c.blanks_fore_9) + c.text);
        EXPECT_EQ(fixed_point_text(c.value, 2), blanks(c.blanks_fore_2) + c.text);
        EXPECT_EQ(fixed_point_text(c.value, 1), blanks(c.blanks_fore_1) + c.text);
    }
}

TEST(FixedPointText, WiderFieldsOnlyAddBlanksInFront) {
    EXPECT_EQ(fixed_point_text(25.0f, 14), blanks(12) + "25.00");
    EXPECT_EQ(fixed_point_text(25.0f, 17), blanks(15) + "25.00");
    EXPECT_EQ(fixed_point_text(-0.0f, 14), blanks(12) + "-0.00");
    // 13 characters against a 12-wide field: written with no blanks and no truncation.
    EXPECT_EQ(fixed_point_text(1e9f, 9), "1000000000.00");
}

// The asterisks pad to fore + 3 characters. At fore 9, "+Inf" gets 8 for 12 in all; at fore 1 it
// fills the 4 exactly, so none.
TEST(FixedPointText, InfinitiesAndNanFillTheFieldWithAsterisks) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float value;
        int fore;
        const char* text;
    } cases[] = {
        {inf, 9, "+Inf********"},
        {-inf, 9, "-Inf********"},
        {nan, 9, "NaN*********"},
        {inf, 2, "+Inf*"},
        {nan, 2, "NaN**"},
        {inf, 1, "+Inf"},
        {-inf, 1, "-Inf"},
        {nan, 1, "NaN*"},
        {inf, 14, "+Inf*************"},
        {inf, 17, "+Inf****************"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixed_point_text(c.value, c.fore), c.text) << c.text;
}

// The loop steps the bit pattern by 0x3FFFF, which samples positive singles from 10^16 up to just
// below the largest finite single.
TEST(FixedPointText, EighteenDigitRuleFollowsTheExtendedRoundings) {
    // Above 10^16 the digits are those of the extended steps, not always the
    // correctly rounded ones; every such text ends in ".00".
    for (std::uint32_t b = bits(1e16f); b < bits(std::numeric_limits<float>::max()); b += 0x3FFFF) {
        // Fore 1 leaves no padding, so every check below sees the bare text.
        const std::string text = fixed_point_text(single(b), 1);
        ASSERT_EQ(text.substr(text.size() - 3), ".00") << b;
        // 10^16 has 17 digits plus ".00", so 20 is the shortest text this range can give.
        ASSERT_GE(text.size(), 20U) << b;
        // Only positive patterns are sampled, so no sign, blank or exponent may appear.
        ASSERT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << b;
    }
}

// The width is a minimum. -5 at width 9 gives 7 blanks then "-5". Width 0 adds none, and values
// past 32 bits such as 42949672950 are still written in full.
TEST(IntegerText, RightAlignsWithTheSignBeforeTheFirstDigit) {
    const struct {
        std::int64_t value;
        int width;
        const char* text;
    } cases[] = {
        {5, 9, "        5"},
        {-5, 9, "       -5"},
        {-12345678, 9, "-12345678"},
        {-123456789, 9, "-123456789"},
        {1234567890, 9, "1234567890"},
        {7, 14, "             7"},
        {-5, 14, "            -5"},
        {123, 9, "      123"},
        {2147483647, 9, "2147483647"},
        {-123, 0, "-123"},
        {0, 0, "0"},
        {-2147483648LL, 0, "-2147483648"},
        {42949672950LL, 9, "42949672950"},
    };
    for (const auto& c : cases) EXPECT_EQ(integer_text(c.value, c.width), c.text) << c.text;
}

TEST(Floor, GivesTheGreatestWholeNumberNotAbove) {
    const struct {
        float value;
        float result;
    } cases[] = {
        {2.5f, 2.0f},
        {52.999996185302734375f, 52.0f},
        {-0.5f, -1.0f},
        {-1.0f, -1.0f},
        {-2.0f, -2.0f},
        {-0.0000001f, -1.0f},
        {0.3f, 0.0f},
        {16777216.0f, 16777216.0f},
        {8388607.5f, 8388607.0f},
        {-8388607.5f, -8388608.0f},
        {2147483648.0f, 2147483648.0f},
        {inf, inf},
        {-inf, -inf},
    };
    // The compare is on bits, so the sign of a zero counts. Negative fractions go down, e.g.
    // -0.0000001 to -1. 8388607.5 keeps its fraction below 2^23 and floors to 8388607, and
    // infinities come back unchanged.
    for (const auto& c : cases) EXPECT_EQ(bits(console::floor(c.value)), bits(c.result)) << c.value;
    // Floor must keep the zero's sign. A float EXPECT_EQ would treat -0.0 and 0.0 as equal.
    EXPECT_EQ(bits(console::floor(-0.0f)), bits(-0.0f));
    EXPECT_EQ(bits(console::floor(0.0f)), bits(0.0f));
}

// The passing range is [-2^31, 2^31). -2147483648.5 and 2147483648 fail, as do both infinities and
// NaN; 2147483647.75 still passes.
TEST(OverflowCheck, PassesExactlyFromMinus2To31UpToBelow2To31) {
    const long double passing[] = {-2147483648.0L, 2147483520.0L, 2147483647.75L, 0.0L, -0.0L};
    for (const long double v : passing) EXPECT_NO_THROW(console::overflow_check(v, "p", 1)) << static_cast<double>(v);
    const long double failing[] = {2147483648.0L, -2147483904.0L, -2147483648.5L, std::numeric_limits<long double>::infinity(),
                                   -std::numeric_limits<long double>::infinity(),
                                   std::numeric_limits<long double>::quiet_NaN()};
    for (const long double v : failing) {
        // A failure is raised as a constraint error whose message is the name, ":", the line, then
        // " overflow check failed".
        EXPECT_EQ(unit::raised([&] { console::overflow_check(v, "torvelindran_0110", 29); }),
                  unit::constraint_error("torvelindran_0110:29 overflow check failed"))
            << static_cast<double>(v);
    }
}

TEST(OverflowCheck, MessageIsCutAtTwoHundredCharacters) {
    using console::overflow_message;
    // A whole ":line" only when it fits; the tail only after at most 198.
    EXPECT_EQ(overflow_message(std::string(250, 'a'), 7), std::string(200, 'a'));
    // 197 + ":73" is exactly 200. The ":line" is added only when it fits whole; otherwise it is
    // dropped, as with 250 a's cut to 200.
    EXPECT_EQ(overflow_message(std::string(197, 'a'), 73), std::string(197, 'a') + ":73");
    // 196 + 3 = 199 exceeds 198, so no part of the tail follows.
    EXPECT_EQ(overflow_message(std::string(196, 'a'), 73), std::string(196, 'a') + ":73");
    // 195 + 3 = 198, so the tail is added and cut at 200, leaving ":73 o".
    EXPECT_EQ(overflow_message(std::string(195, 'a'), 73), std::string(195, 'a') + ":73 o");
    // ":73" would reach 201 and is dropped. 198 a's still allow the tail, cut to " o".
    EXPECT_EQ(overflow_message(std::string(198, 'a'), 73), std::string(198, 'a') + " o");
    EXPECT_EQ(overflow_message(std::string(199, 'a'), 5), std::string(199, 'a'));
    // 180 + ":5" = 182, so the tail is added and cut to 18 characters, " overflow check fa".
    EXPECT_EQ(overflow_message(std::string(180, 'a'), 5), std::string(180, 'a') + ":5 overflow check fa");
}

TEST(RoundHalfAway, RoundsHalvesUpAndNeverHalfToEven) {
    const struct {
        long double value;
        std::int64_t result;
    } cases[] = {{2.5L, 3}, {0.5L, 1}, {2.25L, 2}, {2.4999999627L, 2}, {1.4999999664723873138427734375L, 1},
                 {-2.5L, -3}, {-0.0L, 0}, {2147483646.5L, 2147483647}, {2147483647.75L, 2147483648LL}};
    // Halves go away from zero, e.g. 2.5 to 3 and -2.5 to -3. The 64-bit result lets 2147483647.75
    // round to 2^31, and -0.0 gives 0.
    for (const auto& c : cases) EXPECT_EQ(console::round_half_away(c.value), c.result) << static_cast<double>(c.value);
}

}  // namespace
