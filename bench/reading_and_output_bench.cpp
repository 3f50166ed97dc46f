// Benchmarks: reading numbers (typical texts, and texts that are costly by
// construction: huge exponents, 255 characters, based literals), the
// fixed-point text of an amount under both of its rules, and a whole program
// run that writes a table of a million rows to /dev/null.
#include "dialogue/console/arithmetic.hpp"
#include "dialogue/console/errors.hpp"
#include "dialogue/console/input.hpp"
#include "dialogue/console/number_text.hpp"
#include "dialogue/console/output.hpp"
#include "dialogue/console/streams.hpp"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

struct named_text {
    std::string name;
    std::string text;
    bool accepted = true;  // read with get as well (a refused text would end a run)
};

// Texts as a person would type them into the dialogue.
std::vector<named_text> typical_texts() {
    return {{"0", "0"},         {"25", "25"},           {"9999.99", "9999.99"},
            {"0.01", "0.01"},   {"1_000.5", "1_000.5"}, {"1.5E3", "1.5E3"},
            {"16#1F#", "16#1F#"}};
}

// Texts that make the reading work hardest: the scaling loop of a huge
// exponent, the longest text that is read, based literals with long bodies
// and exponents formed by repeated squaring.
std::vector<named_text> costly_texts() {
    return {
        {"1e2147483647", "1e2147483647", false},
        {"1e-2147483647", "1e-2147483647"},
        {"0.000001e2147483647", "0.000001e2147483647", false},
        {"255 digits 00..07", std::string(254, '0') + "7"},
        {"255 characters 0.00..01", "0." + std::string(252, '0') + "1"},
        {"255 characters 1_0_.._0 (1e127)", "1" + [] {
             std::string s;
             for (int i = 0; i < 127; ++i) s += "_0";
             return s;
         }(), false},
        {"16#FFFF.FFFF#E-10", "16#FFFF.FFFF#E-10"},
        {"2#1#E127", "2#1#E127"},
        {"2#1.1#e-2147483647", "2#1.1#e-2147483647"},
    };
}

void value_of(benchmark::State& state, const std::string& text) {
    console::set_floating_point_mode();
    const std::string_view held = text;
    for (auto _ : state) {
        console::number_value v = console::value_of(held);
        benchmark::DoNotOptimize(v);
    }
}

// Reading from a regular file that holds the text on many lines, as get and
// skip_line do it in a dialogue; the file is read again from its start when
// all lines are taken.
void get_and_skip_line(benchmark::State& state, const std::string& text) {
    console::set_floating_point_mode();
    constexpr int lines = 4096;
    std::string content;
    for (int i = 0; i < lines; ++i) content += text + "\n";
    const int fd = ::memfd_create("bench-input", 0);
    if (fd < 0 || ::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
        state.SkipWithError("cannot prepare the input file");
        return;
    }
    auto start_over = [fd] {
        ::lseek(fd, 0, SEEK_SET);
        return std::make_unique<console::input_channel>(fd);
    };
    auto in = start_over();
    int left = lines;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            in = start_over();
            left = lines;
            state.ResumeTiming();
        }
        const float value = console::get(*in);
        benchmark::DoNotOptimize(value);
        console::skip_line(*in);
        --left;
    }
    ::close(fd);
}

void fixed_point_text(benchmark::State& state, float amount) {
    console::set_floating_point_mode();
    for (auto _ : state) {
        std::string text = console::fixed_point_text(amount, 9);
        benchmark::DoNotOptimize(text);
    }
}

// Runs `program` with `input` as its standard input (a file) and its standard
// output going to `output`; returns its exit status.
int run_program(const std::string& program, const std::string& input_path, const char* output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string temporary_file(const std::string& content) {
    char path[] = "/tmp/torvelindran_bench_XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    ::close(fd);
    if (!written) throw std::runtime_error("cannot write " + std::string(path));
    return path;
}

long count_lines(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return -1;
    long count = 0;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) count += c == '\n';
    std::fclose(f);
    return count;
}

// A whole run of a program, from start to end, its table written to
// /dev/null. The rows are counted once beforehand from a captured run (the
// table's lines less the 9 lines of dialogue, heading and closing).
void whole_table(benchmark::State& state, const std::string& name, const std::string& input) {
    const std::string program = std::string(TORVELINDRAN_PROGRAM_DIR) + "/" + name;
    const std::string input_path = temporary_file(input);
    const std::string output_path = temporary_file("");
    const int counted = run_program(program, input_path, output_path.c_str());
    const long rows = count_lines(output_path) - 9;
    std::remove(output_path.c_str());
    if (counted != 0) {
        state.SkipWithError("the program did not end with status 0");
        std::remove(input_path.c_str());
        return;
    }
    struct rusage before {};
    ::getrusage(RUSAGE_CHILDREN, &before);
    for (auto _ : state) {
        if (run_program(program, input_path, "/dev/null") != 0) {
            state.SkipWithError("the program did not end with status 0");
            break;
        }
    }
    struct rusage after {};
    ::getrusage(RUSAGE_CHILDREN, &after);
    std::remove(input_path.c_str());
    // The CPU column is this process's; the program's own CPU time is in the
    // counters, per run.
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
    const auto runs = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["user_s"] = (seconds(after.ru_utime) - seconds(before.ru_utime)) / runs;
    state.counters["sys_s"] = (seconds(after.ru_stime) - seconds(before.ru_stime)) / runs;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<named_text> texts = typical_texts();
    for (auto& t : costly_texts()) texts.push_back(std::move(t));
    // get: skipping, scanning from the input, valuing and the rest of the
    // line; value_of: the text scanned from memory and valued, no input.
    for (const auto& t : texts) {
        if (t.accepted) benchmark::RegisterBenchmark(("get/" + t.name).c_str(), get_and_skip_line, t.text);
    }
    for (const auto& t : texts) {
        benchmark::RegisterBenchmark(("value_of/" + t.name).c_str(), value_of, t.text);
    }

    // Below 10^16 an amount is rounded to hundredths directly; from 10^16 up
    // it is written with eighteen significant digits and then zeros.
    const std::pair<const char*, float> amounts[] = {
        {"0", 0.0f},
        {"0.01", 0.01f},
        {"1234.56", 1234.56f},
        {"12499.99", 12499.99f},
        {"-9999.99", -9999.99f},
        {"9.999999e15 (below 10^16)", 9.999999e15f},
        {"1e16", 1e16f},
        {"1.2345678e20", 1.2345678e20f},
        {"3.4028235e38", 3.4028235e38f},
        {"-3.4028235e38", -3.4028235e38f},
    };
    for (const auto& [name, amount] : amounts) {
        benchmark::RegisterBenchmark((std::string("fixed_point_text/") + name).c_str(), fixed_point_text, amount);
    }

    benchmark::RegisterBenchmark("whole_table/torvelindran_1111 0 9999.99 0.01 25", whole_table,
                                 std::string("torvelindran_1111"), std::string("0\n9999.99\n0.01\n25\n\n"))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
