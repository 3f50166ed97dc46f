// Number reading and line skipping: the value of a number text, bit for bit;
// what is taken from the input and what stays on the line; the errors.
#include "dialogue/console/input.hpp"
#include "dialogue/console/number_text.hpp"
#include "dialogue/console/streams.hpp"
#include "unit/raised.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using console::input_channel;
using console::number_status;

std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// An input channel over the given bytes, as a regular file or as a pipe.
class fed_input {
public:
    fed_input(const std::string& bytes, bool regular_file) {
        if (regular_file) {
            file_ = std::tmpfile();
            std::fwrite(bytes.data(), 1, bytes.size(), file_);
            std::rewind(file_);
            fd_ = ::fileno(file_);
        } else {
            int fds[2];
            if (::pipe(fds) != 0) throw std::runtime_error("pipe");
            if (::write(fds[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
                throw std::runtime_error("short pipe write");
            }
            ::close(fds[1]);
            fd_ = fds[0];
        }
        channel_.emplace(fd_);
    }
    ~fed_input() {
        if (file_) std::fclose(file_);
        else ::close(fd_);
    }
    input_channel& channel() { return *channel_; }
    int descriptor() const { return fd_; }

    // The bytes left before the next line feed (or the end of input).
    std::string rest_of_line() {
        std::string rest;
        for (int c = channel().read(); c != '\n' && c != input_channel::end_of_input; c = channel().read()) {
            rest += static_cast<char>(c);
        }
        return rest;
    }

private:
    std::FILE* file_ = nullptr;
    int fd_ = -1;
    std::optional<input_channel> channel_;
};

using unit::raised;

const unit::raised_error data_error = unit::data_error();
const unit::raised_error range_error = unit::data_error(console::out_of_range_message);
const unit::raised_error long_error = unit::data_error(console::too_long_message);
const unit::raised_error end_error = unit::end_error;

TEST(ValueOf, GivesTheSingleOfEachAcceptedText) {
    const struct {
        const char* text;
        std::uint32_t bits;
    } cases[] = {
        {"12", 0x41400000},           {"12.", 0x41400000},         {"+12", 0x41400000},
        {"1_2", 0x41400000},          {".5", 0x3F000000},          {"+5", 0x40A00000},
        {"-0", 0x80000000},           {"1_000.5", 0x447A2000},     {"1.5E3", 0x44BB8000},
        {"5.e3", 0x459C4000},         {"1e1_0", 0x501502F9},       {"16#1F#", 0x41F80000},
        {"16#1f#", 0x41F80000},       {"2#11111#", 0x41F80000},    {"2#101#E2", 0x41A00000},
        {"16#.8#", 0x3F000000},       {"16#8.#", 0x41000000},      {"10:5:", 0x40A00000},
        {"1.5e-3", 0x3AC49BA6},       {"0.1", 0x3DCCCCCD},         {"0.01", 0x3C23D70A},
        {"0.0099999994", 0x3C23D70A}, {"0.0099999993", 0x3C23D709}, {"100.000003", 0x42C80000},
        {"100.000004", 0x42C80001},   {"2.675", 0x402B3333},       {"1234567.891", 0x4996B43F},
        {"3.4028235e38", 0x7F7FFFFF}, {"1e-50", 0x00000000},       {"-1e-50", 0x80000000},
        {"8e-46", 0x00000001},        {"7e-46", 0x00000000},       {"0.3", 0x3E99999A},
        {"10.0000001", 0x41200000},   {"10.000001", 0x41200001},   {"1.00000001", 0x3F800000},
        {"0.000000000000000000000000000000000000000000001401298464324817", 0x00000001},
        {"0e2147483647", 0x00000000}, {"1e-2147483647", 0x00000000}, {"2#1#E-3", 0x3E000000},
        {"1_6#F_F#", 0x437F0000},     {"0.30", 0x3E99999A},        {"17592186044416", 0x55800000},
    };
    for (const auto& c : cases) {
        const auto v = console::value_of(c.text);
        EXPECT_EQ(v.status, number_status::ok) << c.text;
        EXPECT_EQ(bits(v.value), c.bits) << c.text;
    }
}

// Where the mantissa is exact and one scaling step follows (at most 19
// significant digits, at most 12 decimals, a magnitude below 2^25), the single
// must be the one nearest to the typed decimal value: checked against the C
// library's correctly rounded conversion on many random amounts.
TEST(ValueOf, TypicalAmountsGiveTheNearestSingle) {
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 200000; ++i) {
        const int whole_digits = static_cast<int>(random() % 8);  // magnitudes from 2^25 up are left out below
        const int decimals = 1 + static_cast<int>(random() % 12);
        std::string text;
        for (int d = 0; d < whole_digits; ++d) text += static_cast<char>('0' + random() % 10);
        if (text.empty()) text += '0';
        text += '.';
        for (int d = 0; d < decimals; ++d) text += static_cast<char>('0' + random() % 10);
        const double typed = std::strtod(text.c_str(), nullptr);
        if (typed >= 33554432.0 || typed < 0x1p-126) continue;
        const auto v = console::value_of(text);
        ASSERT_EQ(v.status, number_status::ok) << text;
        ASSERT_EQ(bits(v.value), bits(std::strtof(text.c_str(), nullptr))) << text;
    }
}

TEST(ValueOf, WholeNumbersWithAnExponentGiveTheNearestSingle) {
    std::mt19937_64 random(1214);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t mantissa = random() >> (random() % 60);
        const int exponent = static_cast<int>(random() % 20);
        std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
        const long double typed = std::strtold(text.c_str(), nullptr);
        if (typed >= 0x1p64L) continue;
        const auto v = console::value_of(text);
        ASSERT_EQ(v.status, number_status::ok) << text;
        ASSERT_EQ(bits(v.value), bits(std::strtof(text.c_str(), nullptr))) << text;
    }
}

TEST(ValueOf, RefusesTextsThatAreNoNumber) {
    const char* const texts[] = {"abc", ".", "-", "+-5", "e5", "1_", "1__0", "12e", "12E+", "1e",
                                 "1#", "16#1F", "16#1F:", "16#.#", "16#F_#", "2#102#", "17#1#", "1#1#", "0#0#",
                                 "16##", "1._5", "_1", "1e_5", "", "- 5", "1.5_"};
    for (const char* text : texts) EXPECT_EQ(console::value_of(text).status, number_status::not_a_number) << text;
}

TEST(ValueOf, RefusesNumbersBeyondTheSingleRange) {
    const std::string texts[] = {"3.4028236e38", "1e40", std::string(255, '9'), "-1e39", "1e2147483647",
                                 "1e99999999999999999999", "16#1#E40", "0.1e40"};
    for (const auto& text : texts) EXPECT_EQ(console::value_of(text).status, number_status::out_of_range) << text;
}

// A text of more than 255 characters is too long whatever it holds, as when
// get reads it; 255 characters are still read.
TEST(ValueOf, RefusesTextsLongerThan255Characters) {
    EXPECT_EQ(console::value_of(std::string(253, '0') + "12").status, number_status::ok);
    for (const std::string& text : {std::string(300, '9'), std::string(256, '0'), "0." + std::string(254, '0')}) {
        EXPECT_EQ(console::value_of(text).status, number_status::too_long) << text.size();
    }
}

TEST(ValueOf, HugeExponentsAreAnsweredAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(console::value_of("1e2147483647").status, number_status::out_of_range);
    EXPECT_EQ(bits(console::value_of("1e-2147483647").value), 0U);
    EXPECT_EQ(bits(console::value_of("-1.5e-2147483647").value), 0x80000000U);
    EXPECT_EQ(bits(console::value_of("0.000000001e-2147483647").value), 0U);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// What the scanner notes of a number: how much it took, the sign, the base,
// the mantissa's digits with the place of the point, and the exponent as
// accumulated.
TEST(ScanNumber, NotesThePartsOfANumber) {
    const struct {
        std::string text;
        std::size_t length;
        bool negative;
        int base;
        std::vector<int> digits;
        std::size_t point;
        std::int32_t exponent;
    } cases[] = {
        {"-1_000.50e+3 kr", 12, true, 10, {1, 0, 0, 0, 5, 0}, 4, 3},
        {".05", 3, false, 10, {0, 5}, 0, 0},
        {"12.", 3, false, 10, {1, 2}, 2, 0},
        {"0012", 4, false, 10, {0, 0, 1, 2}, 4, 0},
        {"+1_6#F_f.8#E-2", 14, false, 16, {15, 15, 8}, 2, -2},
        {"2:.1:", 5, false, 2, {1}, 0, 0},
        {"10#0.5#", 7, false, 10, {0, 5}, 1, 0},
        {"1e2147483639", 12, false, 10, {1}, 1, 2147483639},
        {"1e-2147483647", 13, false, 10, {1}, 1, -214748364},
        {"1e99999999999999999999", 22, false, 10, {1}, 1, 999999999},
    };
    for (const auto& c : cases) {
        const console::scanned_number n = console::scan_number(c.text);
        EXPECT_TRUE(n.well_formed) << c.text;
        EXPECT_EQ(n.length, c.length) << c.text;
        EXPECT_EQ(n.negative, c.negative) << c.text;
        EXPECT_EQ(n.base, c.base) << c.text;
        EXPECT_EQ(std::vector<int>(n.digits.begin(), n.digits.begin() + n.digit_count), c.digits) << c.text;
        EXPECT_EQ(n.point, c.point) << c.text;
        EXPECT_EQ(n.exponent, c.exponent) << c.text;
    }
}

// Characters that the scanner takes without their forming a number: how many.
TEST(ScanNumber, CountsWhatItTakesOfTextThatIsNoNumber) {
    const struct {
        std::string text;
        std::size_t length;
    } cases[] = {
        {"abc", 0}, {"+.x", 2},     {"1_", 2},        {"1__0", 2},     {"1e_5", 2},       {"1.5_e3", 6},
        {"12E+", 4}, {"1_#1#", 5},  {"2#102#", 6},    {"99#1#", 5},    {"16#1F:e5", 8},  {"16#.#", 5},
        {"16#F_#", 6}, {"16#1F 5", 5}, {std::string(300, '9') + "e1", 302},
    };
    for (const auto& c : cases) {
        const console::scanned_number n = console::scan_number(c.text);
        EXPECT_FALSE(n.well_formed && n.length <= console::number_text_limit) << c.text;
        EXPECT_EQ(n.length, c.length) << c.text;
    }
}

// A text that the scanner takes in full is valued alike from memory and from
// the input: the same single, or the data error with the message that goes
// with the status.
TEST(ValueOf, AgreesWithGetOnTheSameText) {
    const std::string texts[] = {
        "0", "-0", "25", "9999.99", "0.01", "1_000.5", ".5", "12.", "+12", "1.5E3", "5.e3", "1e1_0", "2.675",
        "3.4028235e38", "3.4028236e38", "-1e40", "1e-50", "8e-46", "1e2147483647", "-1e-2147483647",
        "0e2147483647", "0.000001e2147483647", "1.000000000000000000000000000001",
        "0.00000000000000000000000000000000000000000000140129846432481707092372958328991613",
        "16#1F#", "16#ffff.ffff#E-10", "2#1#E127", "2#1#E128", "2#1.1#e-2147483647", "10:5:",
        "10#1.0000000000000000000000001#", "16#.000000000000000000000000000001#", "2#0#E2147483647", "8#7.7#e1",
        "1_6#F_F#",
        ".", "-", "+.", "1_", "12e", "12E+", "1.5_", "1.5_e3", "1_#1#", "16#1F", "16#1F:", "16#.#",
        "16#F_#", "2#102#", "17#1#", "1#1#", "0#0#", "99999999999999999999#1#", "16##", "16#.F_#",
        std::string(253, '0') + "12", std::string(254, '9') + "e", std::string(256, '0'),
        "0." + std::string(252, '0') + "1", "1" + std::string(300, '0') + "e-300",
    };
    for (const auto& text : texts) {
        ASSERT_EQ(console::scan_number(text).length, text.size()) << text;
        const console::number_value v = console::value_of(text);
        fed_input in(text + "\n", false);
        std::optional<unit::raised_error> expected;
        if (v.status == number_status::not_a_number) expected = data_error;
        if (v.status == number_status::out_of_range) expected = range_error;
        if (v.status == number_status::too_long) expected = long_error;
        float read = 0.0f;
        EXPECT_EQ(raised([&] { read = console::get(in.channel()); }), expected) << text;
        if (v.status == number_status::ok) {
            EXPECT_EQ(bits(read), bits(v.value)) << text;
            EXPECT_EQ(in.rest_of_line(), "") << text;
        }
    }
}

// get on one input line: the value and what is left on the line afterwards.
TEST(Get, TakesTheNumberAndLeavesTheRestOfTheLine) {
    const struct {
        const char* line;
        std::uint32_t bits;
        const char* rest;
    } cases[] = {
        {"   \t  42", 0x42280000, ""},
        {"\n\n\n7", 0x40E00000, ""},
        {"1,5", 0x3F800000, ",5"},
        {"5 7", 0x40A00000, " 7"},
        {"12abc", 0x41400000, "abc"},
        {"12 kr", 0x41400000, " kr"},
        {"1.2.3", 0x3F99999A, ".3"},
        {"1.5e3.2", 0x44BB8000, ".2"},
        {"2#101#E2x", 0x41A00000, "x"},
        {"10:5:;", 0x40A00000, ";"},
        {"12\r\n", 0x41400000, ""},
        {"12\r5", 0x41400000, "\r5"},
    };
    for (const bool regular : {true, false}) {
        for (const auto& c : cases) {
            fed_input in(std::string(c.line) + "\nnext", regular);
            EXPECT_EQ(bits(console::get(in.channel())), c.bits) << c.line;
            EXPECT_EQ(in.rest_of_line(), c.rest) << c.line;
        }
    }
}

TEST(Get, RaisesTheDataErrorForTextThatIsNoNumber) {
    const std::string lines[] = {"abc", ".", "-", "- 5", "e5", "12e", "12E+", "1_", "1__0", "1e_5",
                                 "16#1F", "16#1F:", "2#102#", "17#1#", "12ex", "\x94", ",5"};
    for (const auto& line : lines) {
        fed_input in(line + "\n", false);
        EXPECT_EQ(raised([&] { console::get(in.channel()); }), data_error) << line;
    }
}

TEST(Get, RaisesTheRangeErrorForAnInfiniteSingle) {
    for (const std::string line : {"3.4028236e38", "1e40", "-1e40"}) {
        fed_input in(line + "\n", false);
        EXPECT_EQ(raised([&] { console::get(in.channel()); }), range_error) << line;
    }
}

TEST(Get, RaisesTheEndErrorWhenNoNumberComes) {
    for (const std::string input : {"", "\n\n", "   \t", " \n \n"}) {
        fed_input in(input, false);
        EXPECT_EQ(raised([&] { console::get(in.channel()); }), end_error);
    }
}

TEST(Get, SkipsAFormFeedOnlyInAFile) {
    fed_input file("\f\f 12\n", true);
    EXPECT_EQ(bits(console::get(file.channel())), 0x41400000U);
    fed_input pipe("\f12\n", false);
    EXPECT_EQ(raised([&] { console::get(pipe.channel()); }), data_error);
}

TEST(Get, ANumberTextLongerThan255CharactersIsConsumedAndRefused) {
    // Exactly 255 characters are read as a number; more are a data error,
    // never a different number made of the first and last characters.
    fed_input fits(std::string(253, '0') + "12 rest\n", false);
    EXPECT_EQ(bits(console::get(fits.channel())), 0x41400000U);
    EXPECT_EQ(fits.rest_of_line(), " rest");

    fed_input too_long(std::string(260, '0') + "12 rest\n", false);
    EXPECT_EQ(raised([&] { console::get(too_long.channel()); }), long_error);
    EXPECT_EQ(too_long.rest_of_line(), " rest");

    fed_input nines(std::string(300, '9') + "\n", false);
    EXPECT_EQ(raised([&] { console::get(nines.channel()); }), long_error);
}

TEST(SkipLine, DiscardsThroughTheLineFeed) {
    fed_input in("12 kr\n7\n", false);
    EXPECT_EQ(bits(console::get(in.channel())), 0x41400000U);
    console::skip_line(in.channel());
    EXPECT_EQ(bits(console::get(in.channel())), 0x40E00000U);
    console::skip_line(in.channel());
    EXPECT_EQ(raised([&] { console::skip_line(in.channel()); }), end_error);
}

TEST(SkipLine, RaisesTheEndErrorDirectlyAfterTheLastNumber) {
    fed_input bare("12", false);
    EXPECT_EQ(bits(console::get(bare.channel())), 0x41400000U);
    EXPECT_EQ(raised([&] { console::skip_line(bare.channel()); }), end_error);

    // A last line without a line end is discarded; the next read finds the end.
    fed_input trailing("12 kr", false);
    console::get(trailing.channel());
    EXPECT_EQ(raised([&] { console::skip_line(trailing.channel()); }), std::nullopt);
    EXPECT_EQ(raised([&] { console::get(trailing.channel()); }), end_error);
}

TEST(SkipLine, TakesAFormFeedAfterTheLineEndInAFile) {
    fed_input file("a\n\fb\n", true);
    console::skip_line(file.channel());
    EXPECT_EQ(file.channel().read(), 'b');
    fed_input pipe("a\n\fb\n", false);
    console::skip_line(pipe.channel());
    EXPECT_EQ(pipe.channel().read(), '\f');
}

TEST(InputChannel, TurnsCarriageReturnLineFeedIntoOneLineFeed) {
    fed_input in("a\r\nb\rc\r\r\nd\r", false);
    std::string seen;
    for (int c = in.channel().read(); c != input_channel::end_of_input; c = in.channel().read()) {
        seen += static_cast<char>(c);
    }
    EXPECT_EQ(seen, "a\nb\rc\r\nd\r");
    EXPECT_EQ(in.channel().read(), input_channel::end_of_input);
}

TEST(InputChannel, PushesBackOneByteAndTheEndOfInput) {
    fed_input in("xy", false);
    const int x = in.channel().read();
    in.channel().push_back(x);
    EXPECT_EQ(in.channel().read(), 'x');
    EXPECT_EQ(in.channel().read(), 'y');
    const int end = in.channel().read();
    in.channel().push_back(end);
    EXPECT_EQ(in.channel().read(), input_channel::end_of_input);
}

// What a channel over a file has consumed is what a later reader of the same
// open file must not see again: the pushed-back byte (a line end that came as
// carriage return + line feed counts two bytes), the byte held after a lone
// carriage return, and everything read ahead are handed back.
TEST(InputChannel, HandsBackToAFileWhatItDidNotConsume) {
    const struct {
        const char* input;
        bool skip_line;  // get, then skip_line as the dialogues do
        off_t offset;    // where the next reader starts
    } cases[] = {
        {"12\r\nrest", false, 2},
        {"12\r5", false, 2},
        {"12 kr\nnext", true, 6},
        {"12\r\n\fnext", true, 5},
        {"12\r\n\r\nnext", true, 4},
        {"12", false, 2},
    };
    for (const auto& c : cases) {
        fed_input in(c.input, true);
        console::get(in.channel());
        if (c.skip_line) console::skip_line(in.channel());
        in.channel().hand_back_unread();
        EXPECT_EQ(::lseek(in.descriptor(), 0, SEEK_CUR), c.offset) << c.input;
    }
}

TEST(InputChannel, HandsBackNothingAfterTheEnd) {
    fed_input in("  \n", true);
    EXPECT_EQ(raised([&] { console::get(in.channel()); }), end_error);
    in.channel().hand_back_unread();
    EXPECT_EQ(::lseek(in.descriptor(), 0, SEEK_CUR), 3);
}

}  // namespace
