/*
 * Output goes out unbuffered: each write is translated into a stack buffer, where every line feed
 * becomes carriage return + line feed, and the buffer is sent in as many writes as it takes. Input
 * is read from the descriptor in 64 KiB blocks, and `read` folds carriage return + line feed into
 * one line feed. Three fields hold state between calls: `raw_pending_`, the byte seen past a lone
 * carriage return; `pushed_back_`, the pushed-back byte; and the width fields, which record how
 * many raw bytes each returned byte stood for. `unconsumed` sums these so that `hand_back_unread`
 * can move a regular file's offset back exactly.
 */
#include "streams.hpp"

#include "errors.hpp"

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace console {

namespace {

// Retries after EINTR and continues after short writes; a write that returns 0 counts as failure
// so the loop cannot spin forever.
bool write_all(int fd, const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool write_text(int fd, std::string_view bytes, int line_ends) {
    // Translated into a buffer on the stack; a text that does not fit (none
    // of the programs' texts comes near) goes out in several writes.
    std::array<char, 1024> translated;
    std::size_t used = 0;
    const auto append = [&](char c) {
        // Two places must be free because a line feed expands to two bytes; in a 1024-byte buffer
        // the flush happens once 1023 are used.
        if (used + 2 > translated.size()) {
            if (!write_all(fd, translated.data(), used)) return false;
            used = 0;
        }
        if (c == '\n') translated[used++] = '\r';
        translated[used++] = c;
        return true;
    };
    for (const char c : bytes) {
        if (!append(c)) return false;
    }
    for (int i = 0; i < line_ends; ++i) {
        if (!append('\n')) return false;
    }
    return write_all(fd, translated.data(), used);
}

void output_stream::write(std::string_view bytes) {
    if (!write_text(fd_, bytes)) raise_device_error(write_failed_message);
    // The column grows by the untranslated length, so a text holding line feeds leaves the count
    // past the true column.
    column_ += bytes.size();
}

void output_stream::write_line(std::string_view bytes) {
    if (!write_text(fd_, bytes, 1)) raise_device_error(write_failed_message);
    column_ = 1;
}

namespace {
bool descriptor_is_regular_file(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}
}  // namespace

input_channel::input_channel(int fd) : input_channel(fd, descriptor_is_regular_file(fd)) {}

input_channel::input_channel(int fd, bool regular_file) : fd_(fd), regular_file_(regular_file) {}

int input_channel::read_raw() {
    if (raw_pending_ != nothing) {
        const int byte = raw_pending_;
        raw_pending_ = nothing;
        return byte;
    }
    // `raw_pending_` is served before the end check, so a byte looked at past a carriage return is
    // still delivered after the descriptor ends.
    if (ended_) return end_of_input;
    if (position_ == length_) {
        ssize_t n = 0;
        do {
            n = ::read(fd_, buffer_.data(), buffer_.size());
        } while (n < 0 && errno == EINTR);
        if (n < 0) raise_device_error(read_failed_message);
        if (n == 0) {
            ended_ = true;
            return end_of_input;
        }
        position_ = 0;
        length_ = static_cast<std::size_t>(n);
    }
    // The buffer holds unsigned char, so bytes come back as 0 to 255 and never equal
    // `end_of_input` or `nothing`.
    return buffer_[position_++];
}

int input_channel::read() {
    if (pushed_back_ != nothing) {
        const int byte = pushed_back_;
        pushed_back_ = nothing;
        last_width_ = pushed_width_;
        return byte;
    }
    const int byte = read_raw();
    if (byte != '\r') {
        last_width_ = byte == end_of_input ? 0 : 1;
        return byte;
    }
    const int next = read_raw();
    if (next == '\n') {
        last_width_ = 2;
        return '\n';
    }
    // A carriage return not followed by a line feed is returned alone, and the byte looked at is
    // kept for the next read.
    raw_pending_ = next;
    last_width_ = 1;
    return byte;
}

void input_channel::push_back(int byte) {
    pushed_back_ = byte;
    pushed_width_ = last_width_;
}

std::size_t input_channel::unconsumed() const {
    std::size_t count = length_ - position_;
    // A pending end of input stands for no byte in the file, so it adds nothing to the count.
    if (raw_pending_ != nothing && raw_pending_ != end_of_input) count += 1;
    if (pushed_back_ != nothing) count += static_cast<std::size_t>(pushed_width_);
    return count;
}

void input_channel::hand_back_unread() {
    if (!regular_file_) return;
    const std::size_t count = unconsumed();
    // At the end of a run nothing more can be done when the file cannot be
    // repositioned; the input is then left as read.
    if (count > 0) ::lseek(fd_, -static_cast<off_t>(count), SEEK_CUR);
    // With everything forgotten and `ended_` set, any later read returns end of input.
    position_ = length_;
    raw_pending_ = nothing;
    pushed_back_ = nothing;
    ended_ = true;
}

output_stream& standard_output() {
    static output_stream stream(STDOUT_FILENO);
    return stream;
}

input_channel& standard_input() {
    // Static storage, not the heap: the error end uses it even when memory
    // has run out.
    static input_channel channel(STDIN_FILENO);
    return channel;
}

void set_up_streams() {
    // With SIGPIPE ignored, a write to a closed pipe fails with an error instead of killing the
    // process, and `write_text` then returns false.
    std::signal(SIGPIPE, SIG_IGN);
    // Both calls construct the static streams now, so standard input is classified at start-up.
    standard_input();
    standard_output();
}

}  // namespace console
