// torvelindran_1010: a floored row count with prices from the row number.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

using namespace dialogue;

void torvelindran_1010() {
    run_dialogue(kronor_dialogue{.table = counted_table{count_rule::floored_count, price_rule::indexed_price,
                                                        "torvelindran_1010", 66}});
}

int main() { return console::run_program(torvelindran_1010); }
