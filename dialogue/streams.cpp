/*
 * Provides console streams on raw file descriptors. output_stream turns each '\n' into "\r\n" and
 * tracks the output column. input_channel reads in blocks into a buffer, folds "\r\n" into '\n'
 * and allows one byte to be pushed back. standard_output and standard_input are function-local
 * statics created on first use. set_up_streams creates both and ignores SIGPIPE, so a write to a
 * closed pipe fails and is raised as a device error instead of ending the process.
 */
#include "streams.hpp"

#include "errors.hpp"

#include <cerrno>
#include <csignal>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace dialogue {

// The whole translated text is written, and partial writes and EINTR are retried. Any other error,
// or a write of zero bytes, returns false.
bool write_text(int fd, std::string_view bytes) {
    std::string translated;
    translated.reserve(bytes.size() + 8);
    for (const char c : bytes) {
        if (c == '\n') translated += '\r';
        translated += c;
    }
    std::size_t done = 0;
    while (done < translated.size()) {
        const ssize_t n = ::write(fd, translated.data() + done, translated.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {
constexpr std::string_view write_failed = "cannot write to standard output";
}

void output_stream::write(std::string_view bytes) {
    if (!write_text(fd_, bytes)) raise_device_error(write_failed);
    // The column counts the bytes as given, without the added carriage returns.
    column_ += bytes.size();
}

void output_stream::write_line(std::string_view bytes) {
    std::string line(bytes);
    line += '\n';
    if (!write_text(fd_, line)) raise_device_error(write_failed);
    // Columns are counted from 1, so after a line end the column is 1.
    column_ = 1;
}

void output_stream::write_line_ends(int count) {
    // A count of zero or below writes nothing but still resets the column.
    if (count > 0 && !write_text(fd_, std::string(static_cast<std::size_t>(count), '\n'))) {
        raise_device_error(write_failed);
    }
    column_ = 1;
}

namespace {
bool descriptor_is_regular_file(int fd) {
    struct stat info {};
    // A failed fstat counts as not a regular file.
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}
}  // namespace

input_channel::input_channel(int fd) : input_channel(fd, descriptor_is_regular_file(fd)) {}

input_channel::input_channel(int fd, bool regular_file) : fd_(fd), regular_file_(regular_file) {}

// A byte held back after a lone '\r' comes first. Once a read returns 0, ended_ stays set and the
// descriptor is not read again. A read error other than EINTR raises a device error.
int input_channel::read_raw() {
    if (raw_pending_ != nothing) {
        const int byte = raw_pending_;
        raw_pending_ = nothing;
        return byte;
    }
    if (ended_) return end_of_input;
    if (position_ == length_) {
        ssize_t n = 0;
        do {
            n = ::read(fd_, buffer_.data(), buffer_.size());
        } while (n < 0 && errno == EINTR);
        if (n < 0) raise_device_error("cannot read from standard input");
        if (n == 0) {
            ended_ = true;
            return end_of_input;
        }
        position_ = 0;
        length_ = static_cast<std::size_t>(n);
    }
    return buffer_[position_++];
}

// The caller's pushed-back byte comes before the internal read-ahead. "\r\n" becomes one '\n'. A
// '\r' followed by anything else is returned as is, and the following byte is kept for the next
// read, including end_of_input.
int input_channel::read() {
    if (pushed_back_ != nothing) {
        const int byte = pushed_back_;
        pushed_back_ = nothing;
        return byte;
    }
    const int byte = read_raw();
    if (byte != '\r') return byte;
    const int next = read_raw();
    if (next == '\n') return '\n';
    raw_pending_ = next;
    return byte;
}

// Only one byte is held, so a second push_back before a read replaces the first.
void input_channel::push_back(int byte) { pushed_back_ = byte; }

output_stream& standard_output() {
    static output_stream stream(STDOUT_FILENO);
    return stream;
}

input_channel& standard_input() {
    static const std::unique_ptr<input_channel> channel = std::make_unique<input_channel>(STDIN_FILENO);
    return *channel;
}

void set_up_streams() {
    // With SIGPIPE ignored, write returns an error that write_text reports as false.
    std::signal(SIGPIPE, SIG_IGN);
    standard_input();
    standard_output();
}

}  // namespace dialogue
