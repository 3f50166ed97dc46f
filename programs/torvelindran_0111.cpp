// torvelindran_0111: the VAT percentage is bounded below only.
#include "dialogue/dialogue.hpp"
#include "dialogue/frame.hpp"

using namespace dialogue;

void torvelindran_0111() {
    run_dialogue(kronor_dialogue{.vat = vat_at_least_zero});
}

int main() { return run_program(torvelindran_0111); }
