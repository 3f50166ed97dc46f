// End-to-end cases: a built program is run with a given standard input, and
// its standard output, standard error and exit status are compared byte for
// byte with the expected ones.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

// How standard input reaches the program: redirected from a regular file, or
// through a pipe (a form feed before a number is only skipped in a file).
enum class input_kind { file, pipe };

struct run_result {
    std::string out;   // raw bytes of standard output
    std::string err;   // raw bytes of standard error
    int status = -1;   // exit status, or -1 when the program died by a signal
    std::string left;  // with input from a file: what the program left unread in it
};

// A temporary regular file holding `bytes`, open for reading from its start.
// Programs started on it share that one open file and its offset, as the
// commands of a shell script do with `{ a; b; } < file`.
class input_file {
public:
    explicit input_file(const std::string& bytes);
    ~input_file();
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    int descriptor() const { return fd_; }
    // Reads what is left after the current offset.
    std::string rest();

private:
    std::string path_;
    int fd_ = -1;
};

// Where standard output goes: captured, a device that is always full, or a
// pipe whose reading end is already closed.
enum class output_kind { captured, full_device, closed_pipe };

// Runs the program `name` (for example "torvelindran_0100") from the build's
// program directory.
run_result run(const std::string& name, const std::string& input, input_kind kind = input_kind::file,
               output_kind output = output_kind::captured);

// A program started but not yet waited for. With a pipe as input, `input_fd`
// is the pipe's writing end, for the caller to feed; `finish` closes it.
struct started_program {
    pid_t pid = -1;
    int input_fd = -1;
    std::string out_path;  // empty when standard output is not captured
    std::string err_path;
    std::shared_ptr<input_file> file;  // the input file, when the input comes from one
};
// `input` is written to the input file; a pipe starts empty.
started_program start(const std::string& name, const std::string& input, input_kind kind,
                      output_kind output = output_kind::captured);
// Starts the program on an input file that may be shared with other runs.
started_program start(const std::string& name, std::shared_ptr<input_file> file,
                      output_kind output = output_kind::captured);
// Closes the input, waits for the program and collects its output and, with
// an input file that no other run shares, what is left of the file.
run_result finish(started_program& program);

// Runs the program on a shared input file, which stays at the offset where
// the program left it.
run_result run(const std::string& name, const std::shared_ptr<input_file>& file);

// One case of a table. Expected texts are written with bare line feeds; the
// runner compares them as the programs write them, each line feed as CR LF.
struct case_data {
    std::string name;     // letters, digits and '_' only: it names the test
    std::string program;  // program name
    std::string input;    // standard input, bytes as given
    std::string out;      // expected standard output
    std::string err;      // expected standard error ("" for none)
    int status = 0;       // expected exit status
    input_kind kind = input_kind::file;
};

void PrintTo(const case_data& c, std::ostream* os);

class ProgramCase : public ::testing::TestWithParam<case_data> {};

// Gives each instantiated case its own readable name.
std::string case_name(const ::testing::TestParamInfo<case_data>& info);

// A new empty temporary file whose name contains `tag`, and the bytes of a file.
std::string temp_path(const char* tag);
std::string slurp(const std::string& path);

// Turns every line feed into carriage return + line feed.
std::string crlf(const std::string& text);

}  // namespace e2e

// The fixture under its plain name, as the instantiation macro needs it.
using ProgramCase = e2e::ProgramCase;

// Instantiates a table of cases under a prefix that names the table:
// E2E_CASES(ReferenceDialogue, reference_cases())
#define E2E_CASES(prefix, cases) \
    INSTANTIATE_TEST_SUITE_P(prefix, ProgramCase, ::testing::ValuesIn(cases), ::e2e::case_name)
