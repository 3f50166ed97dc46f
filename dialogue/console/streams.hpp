// The three standard streams as text streams: unbuffered output in which each
// line feed goes out as carriage return + line feed, and input read a byte at
// a time in which carriage return + line feed arrives as one line feed, with a
// push-back of one byte. No other byte is changed in either direction.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace console {

// Writes `bytes` and then `line_ends` line feeds to descriptor `fd` in text
// mode, as one write where the system allows it; short and interrupted writes
// are completed. Allocates nothing, so it also serves when memory has run out.
// Returns false when the write fails (a closed pipe, a full device).
bool write_text(int fd, std::string_view bytes, int line_ends = 0);

// Standard output with its column (1 at the start of a line). A failed write
// raises the device error.
class output_stream {
public:
    explicit output_stream(int fd) : fd_(fd) {}
    void write(std::string_view bytes);       // column + length
    void write_line(std::string_view bytes);  // bytes and a line feed in one write; column 1
    std::uint64_t column() const { return column_; }

private:
    int fd_;
    std::uint64_t column_ = 1;
};

// Standard input. It is read in blocks for speed, but a program takes no more
// of it than it uses: at the end of a run, `hand_back_unread` returns what was
// read ahead to a regular file by moving its offset back, so that the next
// reader of the same open file (a later command of a shell script) starts just
// after the last byte that the program consumed. From a pipe or a terminal
// nothing can be given back; a terminal delivers one typed line per read, so
// the rest of a line never outlives the program.
class input_channel {
public:
    static constexpr int end_of_input = -1;

    // Classifies the descriptor once: a regular file or not.
    explicit input_channel(int fd);
    input_channel(int fd, bool regular_file);

    // The next byte after the text-mode translation, or end_of_input. Once
    // the input has ended it stays ended. A failed read raises the device error.
    int read();
    // Makes `byte`, the one just read (which may be end_of_input), the next
    // one read again.
    void push_back(int byte);
    bool is_regular_file() const { return regular_file_; }

    // For a regular file, moves its offset back by the bytes read from the
    // descriptor but not consumed, and forgets them. Nothing is read after this.
    void hand_back_unread();

private:
    // How many bytes of the input have been read from the descriptor but not
    // consumed: read ahead, looked at past a carriage return, or pushed back
    // (a line feed that arrived as carriage return + line feed counts two).
    std::size_t unconsumed() const;
    int read_raw();

    static constexpr int nothing = -2;
    int fd_;
    bool regular_file_;
    bool ended_ = false;
    int pushed_back_ = nothing;
    int raw_pending_ = nothing;  // a raw byte read while looking past a carriage return
    int last_width_ = 0;         // raw bytes behind the byte that `read` returned last
    int pushed_width_ = 0;       // raw bytes behind the pushed-back byte
    std::array<unsigned char, 65536> buffer_{};
    std::size_t position_ = 0;
    std::size_t length_ = 0;
};

// The process's streams, set up by the program frame.
output_stream& standard_output();
input_channel& standard_input();
// Sets up the streams: standard input classified, column 1, and a write to a
// closed pipe reported as a failed write instead of ending the process.
void set_up_streams();

}  // namespace console
