// torvelindran_0101: the reference dialogue with left-anchored rows.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

using namespace dialogue;

void torvelindran_0101() {
    run_dialogue(kronor_dialogue{.table = running_table{.layout = row_layout::left_anchored_row}});
}

int main() { return console::run_program(torvelindran_0101); }
