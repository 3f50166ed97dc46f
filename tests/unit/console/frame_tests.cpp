// The program frame: every way a procedure can end gives the documented
// output, report and exit status. Each run happens in a child process whose
// standard streams are files, as a program's would be.
#include "dialogue/console/errors.hpp"
#include "dialogue/console/frame.hpp"
#include "dialogue/console/input.hpp"
#include "dialogue/console/output.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct frame_run {
    std::string out;
    std::string err;
    int status = -1;
    std::string left;  // what the procedure left unread in its input file
};

std::string read_from(int fd) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(n));
    return bytes;
}

int temporary_file(const std::string& content) {
    std::FILE* file = std::tmpfile();
    if (file == nullptr) throw std::runtime_error("tmpfile failed");
    const int fd = ::dup(::fileno(file));
    std::fclose(file);
    if (::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
        throw std::runtime_error("cannot write the input");
    }
    ::lseek(fd, 0, SEEK_SET);
    return fd;
}

// Runs `procedure` in the frame, in a child process with `input` as its
// standard input (a regular file) and files for its output.
frame_run run_in_frame(void (*procedure)(), const std::string& input = "") {
    const int in = temporary_file(input);
    const int out = temporary_file("");
    const int err = temporary_file("");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::_exit(console::run_program(procedure));
    }
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    frame_run r;
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.left = read_from(in);
    ::lseek(out, 0, SEEK_SET);
    ::lseek(err, 0, SEEK_SET);
    r.out = read_from(out);
    r.err = read_from(err);
    ::close(in);
    ::close(out);
    ::close(err);
    return r;
}

const char* const prompt = "Mata in momsprocent: ";

TEST(Frame, AReturningProcedureEndsWithStatusZeroAndItsOpenLineEnded) {
    const frame_run r = run_in_frame([] { console::put(prompt); });
    EXPECT_EQ(r.out, std::string(prompt) + "\r\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
}

// Whatever a procedure throws, the run ends through the error end: the open
// line ended, one report on standard error, status 1.
TEST(Frame, EveryExceptionEndsWithTheReportAndStatusOne) {
    const struct {
        const char* name;
        void (*procedure)();
        const char* report;
    } cases[] = {
        {"program error", [] { console::put(prompt); console::raise_constraint_error("p:7 overflow check failed"); },
         "\r\nraised CONSTRAINT_ERROR : p:7 overflow check failed\r\n"},
        {"no memory", [] { console::put(prompt); throw std::bad_alloc(); },
         "\r\nraised INTERNAL_ERROR : out of memory\r\n"},
        {"broken invariant", [] { console::put(prompt); throw std::logic_error("row count below zero"); },
         "\r\nraised INTERNAL_ERROR : row count below zero\r\n"},
        {"anything else", [] { console::put(prompt); throw 42; }, "\r\nraised INTERNAL_ERROR : unexpected failure\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const frame_run r = run_in_frame(c.procedure);
        EXPECT_EQ(r.out, std::string(prompt) + "\r\n");
        EXPECT_EQ(r.err, c.report);
        EXPECT_EQ(r.status, 1);
    }
}

TEST(Frame, AnErrorAfterAFinishedLineAddsNoLineEnd) {
    const frame_run r = run_in_frame([] { console::put_line("FEL"); throw std::bad_alloc(); });
    EXPECT_EQ(r.out, "FEL\r\n");
    EXPECT_EQ(r.err, "\r\nraised INTERNAL_ERROR : out of memory\r\n");
    EXPECT_EQ(r.status, 1);
}

// An input file is left just after the last byte that the procedure
// consumed, at a normal end and at an error end alike.
TEST(Frame, LeavesAnInputFileAfterTheLastByteConsumed) {
    const struct {
        const char* name;
        void (*procedure)();
        const char* input;
        const char* left;
        int status;
    } cases[] = {
        {"normal end", [] { console::get(); console::skip_line(); }, "12 kr\nnext\n", "next\n", 0},
        {"data error", [] { console::get(); }, "12e\nLEFTOVER\n", "\nLEFTOVER\n", 1},
        {"exception", [] { console::get(); throw std::bad_alloc(); }, "7\r\nrest", "\r\nrest", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const frame_run r = run_in_frame(c.procedure, c.input);
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.status, c.status);
    }
}

}  // namespace
