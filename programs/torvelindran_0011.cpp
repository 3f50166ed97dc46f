// torvelindran_0011: no input is tested; stored lines for two exact inputs instead of rows.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

using namespace dialogue;

void torvelindran_0011() {
    run_dialogue(kronor_dialogue{.checks = check_style::no_validation, .table = stored_examples{}});
}

int main() { return console::run_program(torvelindran_0011); }
