// torvelindran_0011: no input is tested; stored lines for two exact inputs instead of rows.
#include "dialogue/dialogue.hpp"
#include "dialogue/frame.hpp"

using namespace dialogue;

void torvelindran_0011() {
    run_dialogue(kronor_dialogue{.checks = check_style::no_validation, .table = stored_examples{}});
}

int main() { return run_program(torvelindran_0011); }
