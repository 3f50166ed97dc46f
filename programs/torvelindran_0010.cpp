// torvelindran_0010: the reference dialogue.
#include "dialogue/dialogue.hpp"
#include "dialogue/frame.hpp"

// Every member of kronor_dialogue is left at its default value.
void torvelindran_0010() { dialogue::run_dialogue(dialogue::kronor_dialogue{}); }

// The exit status is whatever dialogue::run_program returns for this function.
int main() { return dialogue::run_program(torvelindran_0010); }
