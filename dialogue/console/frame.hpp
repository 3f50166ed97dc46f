// The frame around every program's dialogue: start-up, normal end and error
// end with the error report.
#pragma once

namespace console {

// Sets up the floating-point unit and the standard streams, runs `procedure`
// and returns the exit status: 0 after a normal end, 1 after an error, which
// is reported on standard error. Every exception ends the run this way. At
// either end, input that was read ahead from a regular file is handed back.
int run_program(void (*procedure)());

}  // namespace console
