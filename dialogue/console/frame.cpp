#include "frame.hpp"

#include "arithmetic.hpp"
#include "errors.hpp"
#include "streams.hpp"

#include <exception>
#include <new>
#include <string_view>
#include <unistd.h>

namespace console {

namespace {

// Ends an open output line. Used on the way out, where a failed write cannot
// be reported on standard output any more.
bool end_open_line() {
    if (standard_output().column() == 1) return true;
    return write_text(STDOUT_FILENO, {}, 1);
}

// The error end: the open line ended, input read ahead handed back, and the
// report "<line feed>raised NAME : message<line feed>" on standard error.
// Nothing here allocates, so it also serves when memory has run out.
int error_end(error_kind kind, std::string_view message) noexcept {
    end_open_line();
    standard_input().hand_back_unread();
    write_text(STDERR_FILENO, "\nraised ");
    write_text(STDERR_FILENO, report_name(kind));
    if (!message.empty()) {
        write_text(STDERR_FILENO, " : ");
        write_text(STDERR_FILENO, message);
    }
    write_text(STDERR_FILENO, {}, 1);
    return 1;
}

}  // namespace

int run_program(void (*procedure)()) {
    set_floating_point_mode();
    try {
        set_up_streams();
        procedure();
        if (!end_open_line()) raise_device_error(write_failed_message);
        standard_input().hand_back_unread();
        return 0;
    } catch (const program_error& error) {
        return error_end(error.kind(), error.message());
    } catch (const std::bad_alloc&) {
        return error_end(error_kind::internal_error, "out of memory");
    } catch (const std::exception& error) {
        return error_end(error_kind::internal_error, error.what());
    } catch (...) {
        return error_end(error_kind::internal_error, "unexpected failure");
    }
}

}  // namespace console
