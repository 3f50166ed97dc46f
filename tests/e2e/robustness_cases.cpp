// Long input lines and long tables: a line of tens of megabytes, before or
// after a number or as the final line, is read past with the exact output of
// the short dialogue; and a program's resident memory does not grow with the
// length of a line or of a table.
//
// The memory figure is the program's own peak resident size (VmHWM), read
// while the program waits for the rest of its final line after it has read
// and written everything else. The peak that wait4 reports would not do here:
// it also counts the image of the test process that the program's exec
// replaced, which is larger than the program.
#include "expect.hpp"
#include "runner.hpp"

#include <sys/ioctl.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace e2e;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif
#else
constexpr bool address_sanitizer = false;
#endif

// A long run may peak this much above the same program's short run, and no
// run above the absolute bound.
constexpr long allowed_growth_kb = 1024;
constexpr long peak_bound_kb = 8 * 1024;

constexpr std::size_t block_size = 65536;
constexpr std::size_t long_blocks = 480;  // 30 MiB

// An input made of pieces, each repeated a number of times, so that tens of
// megabytes can be fed without being held.
struct piece {
    std::string bytes;
    std::size_t times = 1;
};
using pieces = std::vector<piece>;

std::string joined(const pieces& input) {
    std::string all;
    for (const piece& p : input) {
        for (std::size_t i = 0; i < p.times; ++i) all += p.bytes;
    }
    return all;
}

// A block of the bytes that may stand on a line after a number: letters,
// digits, signs, points, commas, blanks, tabs, carriage returns without a line
// feed, form feeds, NUL and bytes from 0x80 up; no line feed. It starts with a
// blank, so that it never continues a number, and does not end in a carriage
// return, which would join a following line feed.
std::string other_bytes(std::size_t size = block_size) {
    const std::string motif = std::string(" kr 1,5 abc\t12e 16#1F: -.+_\r x\f ") + '\0' + "\x86\x84\x94\xff 9999.99;";
    std::string block;
    while (block.size() < size) block += motif;
    block.resize(size);
    if (block.back() == '\r') block.back() = 'x';
    return block;
}

std::string blanks(std::size_t size = block_size) {
    std::string block;
    while (block.size() < size) block += "   \t ";
    block.resize(size);
    return block;
}

const std::string program = "torvelindran_0100";

// One long-line case: its input, and the same shape with a short line for
// the memory baseline. The last piece is fed only once the program waits for
// it, so that its peak can be read.
struct long_line_case {
    std::string name;
    pieces input;
    pieces short_input;
};

std::vector<long_line_case> long_line_cases() {
    return {
        {"thirty_megabytes_after_the_first_number",
         {{"0"}, {other_bytes(), long_blocks}, {"\n1\n0.5\n25\n"}, {"\n"}},
         {{"0"}, {other_bytes(), 1}, {"\n1\n0.5\n25\n"}, {"\n"}}},
        {"thirty_megabytes_of_blanks_before_the_last_price",
         {{"0\n"}, {blanks(), long_blocks}, {"1\n0.5\n25\n"}, {"\n"}},
         {{"0\n"}, {blanks(), 1}, {"1\n0.5\n25\n"}, {"\n"}}},
        {"thirty_megabytes_as_the_final_line_without_line_end",
         {{"0\n1\n0.5\n25\n"}, {other_bytes(), long_blocks}, {" end"}},
         {{"0\n1\n0.5\n25\n"}, {other_bytes(), 1}, {" end"}}},
    };
}

// From a regular file the channel reads 65536 bytes at a time. After the
// long line comes an empty line whose carriage return is the last byte of one
// read and its line feed the first of the next: it must arrive as one line
// feed, which is skipped before the last price (a lone carriage return would
// be a data error).
TEST(LongLine, ALineEndSplitBetweenTwoReadsIsOneLineEnd) {
    const std::size_t line = long_blocks * block_size;
    std::string input = "0";
    input += other_bytes(line - 3);
    input += "\n\r\n1\n0.5\n25\n\n";
    ASSERT_EQ(input.substr(line - 2, 3), "\n\r\n");
    const run_result r = run(program, input);
    EXPECT_EQ(r.out, crlf(plain_run(half_steps)));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

TEST(LongLine, IsReadPastFromAFile) {
    for (const long_line_case& c : long_line_cases()) {
        SCOPED_TRACE(c.name);
        const run_result r = run(program, joined(c.input));
        EXPECT_EQ(r.out, crlf(plain_run(half_steps)));
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, 0);
    }
}

// The process's state letter from /proc (R, S, D, Z, ...), or '?'.
char process_state(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t end_of_name = stat.rfind(')');
    return end_of_name == std::string::npos || end_of_name + 2 >= stat.size() ? '?' : stat[end_of_name + 2];
}

// The process's peak resident size in KiB, or -1.
long peak_resident_kb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

bool file_ends_with(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    const auto length = static_cast<std::streamoff>(text.size());
    if (!in || size < length) return false;
    in.seekg(size - length);
    std::string end(text.size(), '\0');
    in.read(end.data(), length);
    return in && end == text;
}

// Writes the piece; false once the program has closed its input.
bool write_piece(int fd, const piece& p) {
    for (std::size_t i = 0; i < p.times; ++i) {
        std::size_t done = 0;
        while (done < p.bytes.size()) {
            const ssize_t n = ::write(fd, p.bytes.data() + done, p.bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
    }
    return true;
}

struct measured_run {
    run_result result;
    long peak_kb = -1;  // the program's peak while it waited for its last piece
};

// Runs a program with its standard input from a pipe fed piece by piece, so
// that the test process never holds the whole input. Before the last piece,
// which is part of the final line, waits until the program has written its
// closing line, has taken every byte fed and sleeps in its read, and reads its
// peak resident size then.
measured_run streamed_run(const std::string& name, const pieces& input) {
    started_program started = start(name, "", input_kind::pipe);
    const pid_t pid = started.pid;
    const int input_fd = started.input_fd;
    const std::string& out_path = started.out_path;

    measured_run m;
    bool reading = true;
    for (std::size_t i = 0; reading && i + 1 < input.size(); ++i) reading = write_piece(input_fd, input[i]);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (reading && std::chrono::steady_clock::now() < give_up) {
        int pending = 0;
        if (::ioctl(input_fd, FIONREAD, &pending) != 0) break;
        const char state = process_state(pid);
        if (state == 'Z' || state == '?') break;
        if (pending == 0 && state == 'S' && file_ends_with(out_path, crlf(closing))) {
            m.peak_kb = peak_resident_kb(pid);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (reading && !input.empty()) write_piece(input_fd, input.back());
    m.result = finish(started);
    return m;
}

// The long run peaks no higher than the short one (up to a little slack) and
// within a few megabytes.
void expect_constant_memory(const measured_run& short_run, const measured_run& long_run) {
    if (address_sanitizer) return;  // its quarantine keeps freed memory resident
    ASSERT_GT(short_run.peak_kb, 0) << "the short run's peak could not be read";
    ASSERT_GT(long_run.peak_kb, 0) << "the long run's peak could not be read";
    EXPECT_LE(long_run.peak_kb, short_run.peak_kb + allowed_growth_kb)
        << "the short run peaked at " << short_run.peak_kb << " KiB";
    EXPECT_LE(long_run.peak_kb, peak_bound_kb);
}

TEST(LongLine, IsReadPastFromAPipeInConstantMemory) {
    for (const long_line_case& c : long_line_cases()) {
        SCOPED_TRACE(c.name);
        const measured_run short_run = streamed_run(program, c.short_input);
        EXPECT_EQ(short_run.result.out, crlf(plain_run(half_steps)));
        const measured_run long_run = streamed_run(program, c.input);
        EXPECT_EQ(long_run.result.out, crlf(plain_run(half_steps)));
        EXPECT_EQ(long_run.result.err, "");
        EXPECT_EQ(long_run.result.status, 0);
        expect_constant_memory(short_run, long_run);
    }
}

// Two million rows: (19999.99 - 0) / 0.01 with the singles of both inputs is
// 1999999.07, rounded 1999999, plus one. The last row's price is
// 1999999 * 0.01 (as a single), about 19999.9896, whose nearest single
// 19999.990234375 is written as 19999.99.
TEST(LongTable, TwoMillionRowsInConstantMemory) {
    const std::string counted = "torvelindran_1111";
    const measured_run short_run = streamed_run(counted, {{"0\n1\n0.5\n25\n"}, {"\n"}});
    ASSERT_EQ(short_run.result.out, crlf(plain_run(half_steps)));

    const measured_run long_run = streamed_run(counted, {{"0\n19999.99\n0.01\n25\n"}, {"\n"}});
    const run_result& r = long_run.result;
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string head = crlf(opening + four_prompts + heading);
    const std::string tail = crlf(closing);
    ASSERT_GT(r.out.size(), head.size() + tail.size());
    EXPECT_EQ(r.out.substr(0, head.size()), head);
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);

    const std::string_view rows = std::string_view(r.out).substr(head.size(), r.out.size() - head.size() - tail.size());
    const std::size_t row_size = crlf(row("0.00", "0.00", "0.00")).size();
    ASSERT_EQ(rows.size(), 2000000 * row_size);
    for (std::size_t at = 0; at < rows.size(); at += row_size) {
        if (rows.substr(at + row_size - 2, 2) != "\r\n") {
            ADD_FAILURE() << "row " << at / row_size + 1 << " does not end its line";
            break;
        }
    }
    EXPECT_EQ(rows.substr(0, 3 * row_size),
              crlf(row("0.00", "0.00", "0.00") + row("0.01", "0.00", "0.01") + row("0.02", "0.00", "0.02")));
    EXPECT_EQ(rows.substr(rows.size() - row_size, 12), right("19999.99", 12));

    expect_constant_memory(short_run, long_run);
}

}  // namespace
