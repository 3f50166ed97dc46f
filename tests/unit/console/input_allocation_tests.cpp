// Reading a number allocates nothing: every operator new of this test program
// is counted, and get and value_of must leave the count as it was.
#include "dialogue/console/input.hpp"
#include "dialogue/console/number_text.hpp"
#include "dialogue/console/streams.hpp"
#include "unit/console/allocation_count.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// Short and long texts, decimal and based, with and without exponents: the
// number texts of one line each.
std::vector<std::string> number_texts() {
    return {"0",
            "9999.99",
            "1_000.5",
            "-1.5E3",
            "16#FFFF.FFFF#E-10",
            "2#1.1#e-2147483647",
            "0.0000000000000000000000000000001",
            std::string(254, '0') + "7",
            "0." + std::string(252, '0') + "1"};
}

TEST(InputAllocation, GetAndValueOfAllocateNothingPerNumber) {
    const std::vector<std::string> texts = number_texts();
    constexpr int rounds = 20;
    std::string lines;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& text : texts) lines += " " + text + " kr\n";
    }
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(lines.data(), 1, lines.size(), file), lines.size());
    std::rewind(file);
    auto* const in = new console::input_channel(::fileno(file));
    std::vector<float> read(rounds * texts.size());
    std::vector<float> valued(texts.size());

    const long before = unit::allocations();
    for (float& value : read) {
        value = console::get(*in);
        console::skip_line(*in);
    }
    const long by_get = unit::allocations() - before;
    for (std::size_t i = 0; i < texts.size(); ++i) valued[i] = console::value_of(texts[i]).value;
    const long by_value_of = unit::allocations() - before - by_get;

    delete in;
    std::fclose(file);
    EXPECT_EQ(by_get, 0);
    EXPECT_EQ(by_value_of, 0);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(bits(read[i]), bits(valued[i % texts.size()])) << texts[i % texts.size()];
    }
}

}  // namespace
