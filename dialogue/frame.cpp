#include "frame.hpp"

#include "arithmetic.hpp"
#include "errors.hpp"
#include "streams.hpp"

#include <string>
#include <unistd.h>

namespace dialogue {

namespace {

// Ends an open output line. Used on the way out, where a failed write cannot
// be reported on standard output any more.
bool end_open_line() {
    output_stream& out = standard_output();
    if (out.column() == 1) return true;
    return write_text(STDOUT_FILENO, "\n");
}

int error_end(const program_error& error) {
    end_open_line();
    std::string error_report = "\nraised " + error.name();
    if (!error.message().empty()) error_report += " : " + error.message();
    error_report += '\n';
    write_text(STDERR_FILENO, error_report);
    return 1;
}

}  // namespace

int run_program(void (*procedure)()) {
    set_floating_point_mode();
    set_up_streams();
    try {
        procedure();
        if (!end_open_line()) raise_device_error("cannot write to standard output");
        return 0;
    } catch (const program_error& error) {
        return error_end(error);
    }
}

}  // namespace dialogue
