// torvelindran_1011: a floored row count with a running price.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

using namespace dialogue;

void torvelindran_1011() {
    run_dialogue(kronor_dialogue{.table = counted_table{count_rule::floored_count, price_rule::running_sum,
                                                        "torvelindran_1011", 65}});
}

int main() { return console::run_program(torvelindran_1011); }
