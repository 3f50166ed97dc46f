// The frame around every program's dialogue: start-up, normal end and error
// end with the error report.
#pragma once

namespace dialogue {

// Sets up the floating-point unit and the standard streams, runs `procedure`
// and returns the exit status: 0 after a normal end, 1 after an error, which
// is reported on standard error.
int run_program(void (*procedure)());

}  // namespace dialogue
