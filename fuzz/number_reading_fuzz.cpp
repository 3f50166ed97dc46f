// Coverage-guided fuzz target for number reading and line skipping.
//
// Each input is given to the reading code as standard input and read the way
// the programs read it: get, then skip_line, again and again until an error
// or the end of input. What must hold for any bytes:
// - the run ends in a program_error, a data error or an end error with one of
//   the known messages, and after an end error nothing is left to read;
// - every get returns a finite single;
// - the same bytes give the same results from a regular file and, when they
//   hold no form feed, from a pipe; and the same again after a run of blanks
//   that makes the channel refill its buffer at any place inside them.
// Then the scanner takes number texts from the input and from the same bytes
// held in memory, which must give the same scanned numbers, push back the same
// byte, and take only characters that can be in a number. Every text taken,
// and the whole input as one text, is valued, with properties that hold for
// every text: letter case and the choice of based-literal mark change nothing,
// "_" between digits does not change an accepted value, a leading "-" mirrors
// the result and a leading "+" leaves it, a text longer than 255 characters is
// never accepted, and a plain decimal text small enough to be exact gives the
// nearest single.
#include "dialogue/console/arithmetic.hpp"
#include "dialogue/console/errors.hpp"
#include "dialogue/console/input.hpp"
#include "dialogue/console/number_text.hpp"
#include "dialogue/console/streams.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using console::input_channel;
using console::number_status;
using console::number_value;

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

void write_all(int fd, const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        check(n > 0, "cannot write the input");
        done += static_cast<std::size_t>(n);
    }
}

// One in-memory regular file, refilled for every input.
class memory_file {
public:
    memory_file() : fd_(::memfd_create("number-reading-input", 0)) { check(fd_ >= 0, "memfd_create failed"); }
    memory_file(const memory_file&) = delete;
    memory_file& operator=(const memory_file&) = delete;
    ~memory_file() { ::close(fd_); }

    // Holds `blanks` spaces followed by the bytes; the offset is at the start.
    int load(std::size_t blanks, std::string_view bytes) {
        check(::ftruncate(fd_, 0) == 0 && ::lseek(fd_, 0, SEEK_SET) == 0, "cannot empty the input file");
        static const std::string padding(65536, ' ');
        check(blanks <= padding.size(), "too many blanks asked for");
        write_all(fd_, padding.data(), blanks);
        write_all(fd_, bytes.data(), bytes.size());
        check(::lseek(fd_, 0, SEEK_SET) == 0, "cannot rewind the input file");
        return fd_;
    }

private:
    int fd_;
};

// A pipe that holds all of the bytes, its writing end closed; empty when the
// bytes do not fit into it.
struct filled_pipe {
    int fd = -1;
    explicit filled_pipe(std::string_view bytes) {
        int fds[2];
        check(::pipe(fds) == 0, "pipe failed");
        const int capacity = ::fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
        if (capacity < 0 || bytes.size() > static_cast<std::size_t>(capacity)) {
            ::close(fds[0]);
            ::close(fds[1]);
            return;
        }
        write_all(fds[1], bytes.data(), bytes.size());
        ::close(fds[1]);
        fd = fds[0];
    }
    filled_pipe(const filled_pipe&) = delete;
    filled_pipe& operator=(const filled_pipe&) = delete;
    ~filled_pipe() {
        if (fd >= 0) ::close(fd);
    }
};

// What one call gave: a number (its bits), a skipped line, or the error that
// ended the run.
struct event {
    enum class kind { number, line, error } what;
    std::uint32_t value = 0;
    console::error_kind error = console::error_kind::internal_error;
    std::string message;
    bool operator==(const event&) const = default;
};

// A channel over `fd`, built in one place used again for every run: a fresh
// allocation of its 64 KiB buffer per run costs more than the reading. Only one
// channel is in use at a time.
input_channel& fresh_channel(int fd) {
    static_assert(std::is_trivially_destructible_v<input_channel>);
    alignas(input_channel) static unsigned char place[sizeof(input_channel)];
    return *::new (place) input_channel(fd);
}

bool known_error(const console::program_error& e) {
    if (e.kind() == console::error_kind::end_error) return e.message() == console::end_of_input_message;
    if (e.kind() != console::error_kind::data_error) return false;
    return e.message() == console::not_a_number_message || e.message() == console::out_of_range_message ||
           e.message() == console::too_long_message;
}

// Reads `fd` to its end or first error as a program does. `bytes` is how many
// bytes it holds: each call takes at least one, so there are at most twice as
// many calls.
std::vector<event> read_as_a_program(int fd, bool regular_file, std::size_t bytes) {
    input_channel* const in = &fresh_channel(fd);
    check(in->is_regular_file() == regular_file, "the input is classified wrongly");
    std::vector<event> events;
    try {
        for (;;) {
            check(events.size() <= 2 * bytes + 2, "reading makes no progress");
            const float value = console::get(*in);
            check(std::isfinite(value), "get returned a value that is not finite");
            events.push_back({event::kind::number, bits(value), {}, {}});
            console::skip_line(*in);
            events.push_back({event::kind::line, 0, {}, {}});
        }
    } catch (const console::program_error& e) {
        check(known_error(e), "an unknown error was raised");
        if (e.kind() == console::error_kind::end_error) {
            check(in->read() == input_channel::end_of_input, "end error before the end");
        }
        events.push_back({event::kind::error, 0, e.kind(), e.message()});
    }
    return events;
}

bool is_number_character(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') || c == '+' || c == '-' ||
           c == '.' || c == '_' || c == '#' || c == ':';
}

std::string upper_case(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::string marks_swapped(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c == '#') c = ':';
        else if (c == ':') c = '#';
    }
    return result;
}

std::string without_underscores(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c != '_') result += c;
    }
    return result;
}

void check_same(const number_value& a, const number_value& b, const char* what) {
    check(a.status == b.status, what);
    if (a.status == number_status::ok) check(bits(a.value) == bits(b.value), what);
}

// For a plain decimal text (sign, digits with at most one point, an exponent
// of at most four digits; no "_", no based mark) whose significant digits form
// a whole number D below 2^64 and whose value is D * 10^s: when s >= 0 and the
// value is below 2^64, or when 1 <= -s <= 12 and the value is below 2^25, D and
// the one scaling step are exact enough that the single must be the nearest
// one to the decimal value, which strtof gives. Otherwise nothing is known.
std::optional<float> nearest_single(const std::string& text) {
    std::size_t i = 0;
    const auto digit_at = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::string digits;  // the mantissa's digits without the point
    std::size_t decimals = 0;
    while (digit_at(i)) digits += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (digit_at(i)) {
            digits += text[i++];
            ++decimals;
        }
    }
    if (digits.empty()) return std::nullopt;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        const std::size_t start = i;
        while (digit_at(i) && i - start < 5) exponent = exponent * 10 + (text[i++] - '0');
        if (i == start || i - start > 4) return std::nullopt;
        if (negative) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    // Zeros at the end of the decimals do not count.
    while (decimals > 0 && digits.back() == '0') {
        digits.pop_back();
        --decimals;
    }
    std::uint64_t d = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (d > (UINT64_MAX - digit) / 10) return std::nullopt;
        d = d * 10 + digit;
    }
    const long s = exponent - static_cast<long>(decimals);
    if (d != 0) {
        if (s >= 0) {
            for (long k = 0; k < s; ++k) {
                if (d > UINT64_MAX / 10) return std::nullopt;
                d *= 10;
            }
        } else {
            if (s < -12) return std::nullopt;
            std::uint64_t scale = 1;
            for (long k = 0; k < -s; ++k) scale *= 10;
            if (d / scale >= (std::uint64_t{1} << 25)) return std::nullopt;
        }
    }
    return std::strtof(text.c_str(), nullptr);
}

void check_text(const std::string& text) {
    const number_value v = console::value_of(text);
    if (v.status == number_status::ok) check(std::isfinite(v.value), "an accepted value is not finite");
    check(text.size() <= console::number_text_limit || v.status != number_status::ok,
          "a text longer than the limit is accepted");
    check_same(v, console::value_of(upper_case(text)), "letter case changes the value");
    check_same(v, console::value_of(marks_swapped(text)), "the based-literal mark changes the value");
    if (v.status == number_status::ok && text.find('_') != std::string::npos) {
        check_same(v, console::value_of(without_underscores(text)), "an underscore changes the value");
    }
    // A sign makes a text of exactly the limit too long.
    if ((text.empty() || (text[0] != '+' && text[0] != '-')) && text.size() != console::number_text_limit) {
        check_same(v, console::value_of("+" + text), "a plus sign changes the value");
        const number_value negated = console::value_of("-" + text);
        check(negated.status == v.status, "a minus sign changes the status");
        if (v.status == number_status::ok) {
            check(bits(negated.value) == (bits(v.value) ^ 0x80000000U), "a minus sign does not mirror the value");
        }
    }
    const std::optional<float> nearest = nearest_single(text);
    if (nearest && text.size() <= console::number_text_limit) {
        check(v.status == number_status::ok, "a plain decimal text is refused");
        check(bits(v.value) == bits(*nearest), "a plain decimal text does not give the nearest single");
    }
}

bool same_scan(const console::scanned_number& a, const console::scanned_number& b) {
    return a.length == b.length && a.well_formed == b.well_formed && a.negative == b.negative && a.base == b.base &&
           a.exponent == b.exponent && a.digit_count == b.digit_count && a.point == b.point &&
           std::equal(a.digits.begin(), a.digits.begin() + a.digit_count, b.digits.begin());
}

// Takes number texts from the bytes with the scanner alone, moving on by one
// byte where no number starts, once from a channel over `fd` and once from the
// bytes that channel delivers, held in memory; checks that both agree, and
// checks each text and its value.
void check_scanned_texts(int fd) {
    std::string delivered;
    input_channel* in = &fresh_channel(fd);
    for (int c = in->read(); c != input_channel::end_of_input; c = in->read()) delivered += static_cast<char>(c);
    check(::lseek(fd, 0, SEEK_SET) == 0, "cannot rewind the input file");
    in = &fresh_channel(fd);

    std::size_t at = 0;
    for (;;) {
        const int c = in->read();
        if (c == input_channel::end_of_input) {
            check(at == delivered.size(), "the channel ends early");
            return;
        }
        in->push_back(c);
        const console::scanned_number n = console::scan_number(*in);
        const std::string_view rest = std::string_view(delivered).substr(at);
        check(same_scan(n, console::scan_number(rest)), "the channel and memory give different scanned numbers");
        check(n.length <= rest.size(), "the scanner took more than there is");
        const int next = in->read();
        const int first_not_taken =
            n.length < rest.size() ? static_cast<unsigned char>(rest[n.length]) : input_channel::end_of_input;
        check(next == first_not_taken, "the scanner pushed back the wrong byte");
        if (n.length == 0) {
            ++at;
            continue;
        }
        in->push_back(next);
        const std::string text(rest.substr(0, n.length));
        check(std::all_of(text.begin(), text.end(), is_number_character),
              "the scanner took a character that cannot be in a number");
        check_same(console::value_of(n), console::value_of(text), "a scanned number and its text differ in value");
        check_text(text);
        at += n.length;
    }
}

constexpr std::size_t buffer_size = 65536;  // what the channel reads at once

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    console::set_floating_point_mode();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static memory_file file;

    const std::vector<event> from_file = read_as_a_program(file.load(0, bytes), true, size);

    // Blanks in front are skipped by the first get; they make the channel
    // refill its buffer before a chosen byte: right before or right after the
    // first carriage return (whose line feed may then come with the refill),
    // or else the byte that the last input byte names. Reading the blanks
    // costs more than all the rest, so this is done for one input in 16 (by
    // its first byte).
    if (size > 0 && data[0] % 16 == 0) {
        const std::size_t first_cr = bytes.find('\r');
        const std::size_t refill_at = first_cr != std::string_view::npos ? first_cr + data[size - 1] % 2
                                                                         : data[size - 1] % (size + 1);
        const std::size_t blanks = buffer_size - refill_at;
        check(read_as_a_program(file.load(blanks, bytes), true, blanks + size) == from_file,
              "a buffer refill inside the input changes the result");
    }

    const filled_pipe pipe(bytes);
    if (pipe.fd >= 0) {
        const std::vector<event> from_pipe = read_as_a_program(pipe.fd, false, size);
        if (bytes.find('\f') == std::string_view::npos) {
            check(from_pipe == from_file, "a pipe and a file give different results");
        }
    }

    check_scanned_texts(file.load(0, bytes));
    check_text(std::string(bytes));
    return 0;
}
