// torvelindran_1101: the table stops before the last price.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

using namespace dialogue;

void torvelindran_1101() {
    run_dialogue(kronor_dialogue{.table = running_table{.end = end_test::strict_end}});
}

int main() { return console::run_program(torvelindran_1101); }
