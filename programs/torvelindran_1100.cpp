// torvelindran_1100: prices and step in whole öre, refused values asked again silently.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

using namespace dialogue;

void torvelindran_1100() {
    run_dialogue(ore_dialogue{.checks = check_style::silent_reprompt,
                              .source = "torvelindran_1100",
                              .check_lines = {.first_price = 29, .last_price = 38, .step_length = 47},
                              .row = ore_row::kronor_from_ore});
}

int main() { return console::run_program(torvelindran_1100); }
