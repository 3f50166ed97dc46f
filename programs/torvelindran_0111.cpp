// torvelindran_0111: the VAT percentage is bounded below only.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

using namespace dialogue;

void torvelindran_0111() {
    run_dialogue(kronor_dialogue{.vat = vat_at_least_zero});
}

int main() { return console::run_program(torvelindran_0111); }
