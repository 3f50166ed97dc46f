// torvelindran_1111: a rounded row count with prices from the row number.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

using namespace dialogue;

void torvelindran_1111() {
    run_dialogue(kronor_dialogue{.table = counted_table{count_rule::rounded_count, price_rule::indexed_price,
                                                        "torvelindran_1111", 66}});
}

int main() { return console::run_program(torvelindran_1111); }
