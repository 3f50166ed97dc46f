/*
 * Starts built programs with posix_spawn and collects what they leave behind. Standard input comes
 * from a temporary file, which may be shared between runs, or from a pipe the caller feeds.
 * Standard output goes to a temporary file, to a full device or to a pipe with no reader, and
 * standard error always goes to a temporary file. `start` sets up the descriptors; `finish` closes
 * the pipe's writing end, waits for the program, then reads back and removes the output files.
 * `run` joins the two and writes a pipe's whole input in between.
 */
#include "runner.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace e2e {

std::string temp_path(const char* tag) {
    // mkstemp replaces the trailing XXXXXX in place, so `pattern` ends up holding the created
    // name.
    std::string pattern = std::string(::testing::TempDir()) + "e2e_" + tag + "_XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    // Only the name is kept: the program later reopens the file by that name with O_TRUNC.
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    ::close(fd);
    return pattern;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

input_file::input_file(const std::string& bytes) : path_(temp_path("in")) {
    // The temporary stream is destroyed at the end of this statement, which flushes the bytes
    // before the read-only open below.
    std::ofstream(path_, std::ios::binary) << bytes;
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("cannot open " + path_);
}

input_file::~input_file() {
    ::close(fd_);
    std::remove(path_.c_str());
}

// Reads from the current shared offset to the end of the file, so it sees only what no program
// consumed.
std::string input_file::rest() {
    std::string bytes;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    return bytes;
}

namespace {

void write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;  // the program stopped reading; what it read is what counts
        }
        done += static_cast<std::size_t>(n);
    }
}

// With no file, standard input is a pipe, which starts empty.
started_program start_with(const std::string& name, std::shared_ptr<input_file> file, output_kind output) {
    const std::string program = std::string(TORVELINDRAN_PROGRAM_DIR) + "/" + name;
    started_program started;
    started.err_path = temp_path("err");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipe_fds[2] = {-1, -1};
    if (file) {
        // The duplicate on descriptor 0 shares the open file and its offset with this process.
        // Reads by the program therefore move the offset that `rest` and later runs start from.
        posix_spawn_file_actions_adddup2(&actions, file->descriptor(), 0);
        started.file = std::move(file);
    } else {
        // A program that ends before reading all of its input must not end
        // the test process too: a write to its closed pipe just fails.
        std::signal(SIGPIPE, SIG_IGN);
        if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
        // Both pipe ends are closed in the child after the dup2, so the program sees end of input
        // only once the test closes its writing end.
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
        posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
        posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
    }
    int closed_pipe[2] = {-1, -1};
    switch (output) {
        case output_kind::captured:
            started.out_path = temp_path("out");
            posix_spawn_file_actions_addopen(&actions, 1, started.out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0600);
            break;
        case output_kind::full_device:
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
            break;
        case output_kind::closed_pipe:
            if (::pipe(closed_pipe) != 0) throw std::runtime_error("pipe failed");
            ::close(closed_pipe[0]);
            posix_spawn_file_actions_adddup2(&actions, closed_pipe[1], 1);
            posix_spawn_file_actions_addclose(&actions, closed_pipe[1]);
            break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, started.err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const int rc = ::posix_spawn(&started.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its copy of the reading end. Once the program exits, writes then fail with
    // EPIPE, which `write_all` and `write_piece` treat as the end.
    if (closed_pipe[1] >= 0) ::close(closed_pipe[1]);
    if (pipe_fds[0] >= 0) ::close(pipe_fds[0]);
    // This stays -1 when input comes from a file, so `finish` has nothing to close.
    started.input_fd = pipe_fds[1];
    // On a failed spawn, the writing end is closed before the throw so the descriptor does not
    // leak.
    if (rc != 0) {
        if (started.input_fd >= 0) ::close(started.input_fd);
        throw std::runtime_error("cannot start " + program);
    }
    return started;
}

}  // namespace

started_program start(const std::string& name, const std::string& input, input_kind kind, output_kind output) {
    return start_with(name, kind == input_kind::file ? std::make_shared<input_file>(input) : nullptr, output);
}

started_program start(const std::string& name, std::shared_ptr<input_file> file, output_kind output) {
    return start_with(name, std::move(file), output);
}

run_result finish(started_program& program) {
    // Closing the writing end first gives a program still reading a pipe its end of input; without
    // it, waitpid could wait forever.
    if (program.input_fd >= 0) {
        ::close(program.input_fd);
        program.input_fd = -1;
    }
    int wstatus = 0;
    // The wait is retried only when a signal interrupts it; any other failure leaves `wstatus` at
    // 0.
    while (::waitpid(program.pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    run_result result;
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    if (!program.out_path.empty()) {
        result.out = slurp(program.out_path);
        std::remove(program.out_path.c_str());
    }
    result.err = slurp(program.err_path);
    std::remove(program.err_path.c_str());
    // A use count of one means no other run holds the file. Its unread rest is taken here, before
    // `reset` closes and removes it.
    if (program.file.use_count() == 1) result.left = program.file->rest();
    program.file.reset();
    return result;
}

run_result run(const std::string& name, const std::string& input, input_kind kind, output_kind output) {
    started_program program = start(name, input, kind, output);
    if (kind == input_kind::pipe) write_all(program.input_fd, input);
    return finish(program);
}

run_result run(const std::string& name, const std::shared_ptr<input_file>& file) {
    started_program program = start(name, file);
    return finish(program);
}

std::string crlf(const std::string& text) {
    std::string result;
    // The reserve allows one extra byte per 16 input bytes; text with more line feeds simply grows
    // the string.
    result.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') result += '\r';
        result += c;
    }
    return result;
}

void PrintTo(const case_data& c, std::ostream* os) { *os << c.program << " / " << c.name; }

std::string case_name(const ::testing::TestParamInfo<case_data>& info) {
    return info.param.program + "_" + info.param.name;
}

TEST_P(ProgramCase, WritesTheExpectedBytesAndStatus) {
    const case_data& c = GetParam();
    const run_result r = run(c.program, c.input, c.kind);
    // The expected texts use bare line feeds, so they pass through `crlf` before the byte-for-byte
    // comparison.
    EXPECT_EQ(r.out, crlf(c.out));
    EXPECT_EQ(r.err, crlf(c.err));
    EXPECT_EQ(r.status, c.status);
}

}  // namespace e2e
