/*
 * Names each error kind for the report and throws program_error, which carries the kind and
 * message on to the frame.
 */
#include "errors.hpp"

namespace console {

std::string_view report_name(error_kind kind) {
    switch (kind) {
        case error_kind::data_error:
            return "DATA_ERROR";
        case error_kind::end_error:
            return "END_ERROR";
        case error_kind::device_error:
            return "DEVICE_ERROR";
        case error_kind::constraint_error:
            return "CONSTRAINT_ERROR";
        case error_kind::internal_error:
            // Falls through, as any unlisted value does, to INTERNAL_ERROR.
            break;
    }
    return "INTERNAL_ERROR";
}

void raise(error_kind kind, std::string_view message) { throw program_error(kind, std::string(message)); }

}  // namespace console
