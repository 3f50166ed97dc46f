// torvelindran_0110: prices and step in whole öre, the VAT rounded to whole öre.
#include "dialogue/console/frame.hpp"
#include "dialogue/dialogue.hpp"

using namespace dialogue;

void torvelindran_0110() {
    run_dialogue(ore_dialogue{
        .source = "torvelindran_0110",
        .check_lines = {.first_price = 29, .last_price = 39, .step_length = 49, .vat_product = 73},
        .row = ore_row::whole_ore});
}

int main() { return console::run_program(torvelindran_0110); }
