// torvelindran_0000: no input is tested; the reference table takes every value as read.
#include "dialogue/dialogue.hpp"
#include "dialogue/frame.hpp"

using namespace dialogue;

void torvelindran_0000() {
    run_dialogue(kronor_dialogue{.checks = check_style::no_validation});
}

int main() { return run_program(torvelindran_0000); }
