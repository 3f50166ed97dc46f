// What an action raised: the kind of the program's error and its message, or
// nothing when it returned normally.
#pragma once

#include "dialogue/console/errors.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace unit {

struct raised_error {
    console::error_kind kind;
    std::string message;
    bool operator==(const raised_error&) const = default;
};

// GoogleTest calls this to print a mismatched value as its report name, " : " and the message.
inline void PrintTo(const raised_error& e, std::ostream* os) {
    *os << console::report_name(e.kind) << " : " << e.message;
}

// Only console::program_error is caught; its kind and message are returned. A normal return gives
// nullopt, and any other exception passes through to the test.
template <class Action>
std::optional<raised_error> raised(Action action) {
    try {
        action();
    } catch (const console::program_error& e) {
        return raised_error{e.kind(), e.message()};
    }
    return std::nullopt;
}

// Expected values to compare with raised. The data error defaults to the not-a-number message, and
// the end error always carries the end-of-input message.
inline raised_error data_error(std::string_view message = console::not_a_number_message) {
    return {console::error_kind::data_error, std::string(message)};
}
inline const raised_error end_error{console::error_kind::end_error, std::string(console::end_of_input_message)};
inline raised_error constraint_error(std::string_view message) {
    return {console::error_kind::constraint_error, std::string(message)};
}

}  // namespace unit
