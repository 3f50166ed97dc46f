// torvelindran_1000: a rounded row count with a running price.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

using namespace dialogue;

void torvelindran_1000() {
    run_dialogue(kronor_dialogue{.table = counted_table{count_rule::rounded_count, price_rule::running_sum,
                                                        "torvelindran_1000", 65}});
}

int main() { return console::run_program(torvelindran_1000); }
