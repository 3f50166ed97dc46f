#include "runner.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace e2e {

std::string temp_path(const char* tag) {
    std::string pattern = std::string(::testing::TempDir()) + "e2e_" + tag + "_XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    ::close(fd);
    return pattern;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

}  // namespace

run_result run(const std::string& name, const std::string& input, input_kind kind, output_kind output) {
    const std::string program = std::string(TORVELINDRAN_PROGRAM_DIR) + "/" + name;
    const bool captured = output == output_kind::captured;
    const std::string out_path = captured ? temp_path("out") : "/dev/full";
    const std::string err_path = temp_path("err");
    std::string in_path;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipe_fds[2] = {-1, -1};
    if (kind == input_kind::file) {
        in_path = temp_path("in");
        std::ofstream(in_path, std::ios::binary) << input;
        posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
    } else {
        if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
        posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
        posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
    }
    int closed_pipe[2] = {-1, -1};
    if (output == output_kind::closed_pipe) {
        if (::pipe(closed_pipe) != 0) throw std::runtime_error("pipe failed");
        ::close(closed_pipe[0]);
        posix_spawn_file_actions_adddup2(&actions, closed_pipe[1], 1);
        posix_spawn_file_actions_addclose(&actions, closed_pipe[1]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (closed_pipe[1] >= 0) ::close(closed_pipe[1]);
    if (rc != 0) throw std::runtime_error("cannot start " + program);

    if (kind == input_kind::pipe) {
        ::close(pipe_fds[0]);
        std::thread feeder([&] {
            write_all(pipe_fds[1], input);
            ::close(pipe_fds[1]);
        });
        feeder.join();
    }
    int wstatus = 0;
    while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }

    run_result result;
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    if (captured) {
        result.out = slurp(out_path);
        std::remove(out_path.c_str());
    }
    result.err = slurp(err_path);
    std::remove(err_path.c_str());
    if (!in_path.empty()) std::remove(in_path.c_str());
    return result;
}

std::string crlf(const std::string& text) {
    std::string result;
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

TEST_P(program_case, writes_the_expected_bytes_and_status) {
    const case_data& c = GetParam();
    const run_result r = run(c.program, c.input, c.kind);
    EXPECT_EQ(r.out, crlf(c.out));
    EXPECT_EQ(r.err, crlf(c.err));
    EXPECT_EQ(r.status, c.status);
}

}  // namespace e2e
