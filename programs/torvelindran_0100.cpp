// torvelindran_0100: the reference dialogue.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

// Every member of kronor_dialogue is left at its default value.
void torvelindran_0100() { dialogue::run_dialogue(dialogue::kronor_dialogue{}); }

// Runs through console::run_program, whose return value becomes the exit status.
int main() { return console::run_program(torvelindran_0100); }
