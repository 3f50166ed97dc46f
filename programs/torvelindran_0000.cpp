// torvelindran_0000: no input is tested; the reference table takes every value as read.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

using namespace dialogue;

void torvelindran_0000() {
    run_dialogue(kronor_dialogue{.checks = check_style::no_validation});
}

int main() { return console::run_program(torvelindran_0000); }
