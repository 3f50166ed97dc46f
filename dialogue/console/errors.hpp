// The errors that end a program. None is handled in a dialogue: the program
// frame catches them, writes the error report and ends with exit status 1.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace console {

enum class error_kind {
    data_error,        // text that does not form a number, or a number beyond the single range
    end_error,         // the end of input where a number or a line is awaited
    device_error,      // a failed read or write on a standard stream
    constraint_error,  // a failed overflow check
    internal_error,    // anything else that stops a run: no memory, a broken invariant
};

// The name that the error report gives the kind, for example "DATA_ERROR".
std::string_view report_name(error_kind kind);

class program_error : public std::runtime_error {
public:
    program_error(error_kind kind, std::string message)
        : std::runtime_error(std::string(report_name(kind))), kind_(kind), message_(std::move(message)) {}
    error_kind kind() const { return kind_; }
    const std::string& message() const { return message_; }

private:
    error_kind kind_;
    std::string message_;
};

// The messages of the data error.
inline constexpr std::string_view not_a_number_message = "the input is not a number";
inline constexpr std::string_view out_of_range_message = "the number is out of single-precision range";
inline constexpr std::string_view too_long_message = "the number is longer than 255 characters";

// The messages of the end error and the device error.
inline constexpr std::string_view end_of_input_message = "end of input";
inline constexpr std::string_view write_failed_message = "cannot write to standard output";
inline constexpr std::string_view read_failed_message = "cannot read from standard input";

[[noreturn]] void raise(error_kind kind, std::string_view message);
[[noreturn]] inline void raise_data_error(std::string_view message) { raise(error_kind::data_error, message); }
[[noreturn]] inline void raise_end_error() { raise(error_kind::end_error, end_of_input_message); }
[[noreturn]] inline void raise_device_error(std::string_view message) { raise(error_kind::device_error, message); }
[[noreturn]] inline void raise_constraint_error(std::string_view message) {
    raise(error_kind::constraint_error, message);
}

}  // namespace console
