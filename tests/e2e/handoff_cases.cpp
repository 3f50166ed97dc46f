// Standard input from a regular file is handed on exactly: a program leaves
// the file's offset just after the last byte it consumed, at a normal end and
// at an error end, so that `{ program; cat; } < file` prints what follows, and
// programs run one after another on one input file each find their own lines.
#include "expect.hpp"
#include "runner.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace e2e;

const std::string program = "torvelindran_0100";
// The input of the short dialogue, whose table is `half_steps`.
const std::string short_input = typed({"0", "1", "0.5", "25"});
const std::string first_fails = cut_run(prompt_first);

struct handoff_case {
    std::string name;
    std::string program;
    std::string input;
    std::string out;
    std::string err;
    int status;
    std::string left;  // what the program must leave unread in the file
};

std::vector<handoff_case> handoff_cases() {
    return {
        {"normal_end", program, short_input + "LEFTOVER\nmore\n", plain_run(half_steps), "", 0, "LEFTOVER\nmore\n"},
        {"final_line_with_text", program, "0\n1\n0.5\n25\nok\nnext", plain_run(half_steps), "", 0, "next"},
        {"carriage_return_line_feed_lines", program, "0\r\n1\r\n0.5\r\n25\r\n\r\nLEFTOVER\r\n",
         plain_run(half_steps), "", 0, "LEFTOVER\r\n"},
        // A page mark right after a line goes with the line.
        {"page_mark_after_the_final_line", program, short_input + "\fLEFTOVER\n", plain_run(half_steps), "", 0,
         "LEFTOVER\n"},
        // The byte that ends the number text is not consumed.
        {"incomplete_exponent", program, "12e\nLEFTOVER\n", first_fails, data_error, 1, "\nLEFTOVER\n"},
        {"no_number", program, "abc def\nLEFTOVER\n", first_fails, data_error, 1, "abc def\nLEFTOVER\n"},
        {"end_of_input", program, "0\n1\n0.5\n25\n", plain_run(half_steps), end_error, 1, ""},
        // The overflow check comes after the line of the amount was read.
        {"overflow_check", "torvelindran_0110", "1e10\nLEFTOVER\n", first_fails,
         overflow_report("torvelindran_0110", 29), 1, "LEFTOVER\n"},
    };
}

void PrintTo(const handoff_case& c, std::ostream* os) { *os << c.program << " / " << c.name; }

class HandOff : public ::testing::TestWithParam<handoff_case> {};

TEST_P(HandOff, LeavesTheRestOfTheInputFile) {
    const handoff_case& c = GetParam();
    const run_result r = run(c.program, c.input);
    EXPECT_EQ(r.out, crlf(c.out));
    EXPECT_EQ(r.err, crlf(c.err));
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.left, c.left);
}

INSTANTIATE_TEST_SUITE_P(InputFile, HandOff, ::testing::ValuesIn(handoff_cases()),
                         [](const ::testing::TestParamInfo<handoff_case>& c) { return c.param.name; });

// Two dialogues in one file, each for its own program, then a last line.
TEST(HandOffInSequence, ProgramsRunOneAfterAnotherFindTheirOwnLines) {
    const auto file = std::make_shared<input_file>(short_input + typed({"10", "10", "1", "25"}) + "tail\n");
    const run_result first = run(program, file);
    EXPECT_EQ(first.out, crlf(plain_run(half_steps)));
    EXPECT_EQ(first.status, 0);
    const run_result second = run("torvelindran_0110", file);
    EXPECT_EQ(second.out, crlf(plain_run(row("10.00", "2.50", "12.50"))));
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(file->rest(), "tail\n");
}

// The shell's own form: { program; cat; } < file.
TEST(HandOffInSequence, AShellGroupPrintsWhatFollowsTheFinalLine) {
    const input_file file(short_input + "LEFTOVER\n");
    const std::string out_path = temp_path("out");
    const std::string script = "{ \"$0\"; cat; } >\"$1\"";
    const std::string path = std::string(TORVELINDRAN_PROGRAM_DIR) + "/" + program;
    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(script.c_str()),
                    const_cast<char*>(path.c_str()), const_cast<char*>(out_path.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, file.descriptor(), 0);
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(slurp(out_path), crlf(plain_run(half_steps)) + "LEFTOVER\n");
    std::remove(out_path.c_str());
}

}  // namespace
