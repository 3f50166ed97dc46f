// The errors that end a program. None is handled in a dialogue: the program
// frame catches them, writes the error report and ends with exit status 1.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace dialogue {

class program_error : public std::runtime_error {
public:
    program_error(std::string name, std::string message)
        : std::runtime_error(name), name_(std::move(name)), message_(std::move(message)) {}
    const std::string& name() const { return name_; }
    const std::string& message() const { return message_; }

private:
    std::string name_;
    std::string message_;
};

// Text that does not form a number, or a number beyond the single range.
inline constexpr std::string_view not_a_number_message = "the input is not a number";
inline constexpr std::string_view out_of_range_message = "the number is out of single-precision range";
inline constexpr std::string_view too_long_message = "the number is longer than 255 characters";
[[noreturn]] inline void raise_data_error(std::string_view message) {
    throw program_error("DATA_ERROR", std::string(message));
}

// The end of input where a number or a line is awaited.
[[noreturn]] inline void raise_end_error() { throw program_error("END_ERROR", "end of input"); }

// A failed read or write on a standard stream.
[[noreturn]] inline void raise_device_error(std::string_view message) {
    throw program_error("DEVICE_ERROR", std::string(message));
}

}  // namespace dialogue
