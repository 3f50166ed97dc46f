// The dialogue skeleton that every program runs: the opening with the four
// inputs, the table heading, the rows and the closing. A program states its
// variant as the choices below that depart from the reference dialogue.
#pragma once

#include "rows.hpp"
#include "sections.hpp"

#include <variant>

namespace dialogue {

struct running_table {
    end_test end = end_test::inclusive_end;
    row_layout layout = row_layout::standard_row;
};
struct stored_examples {};
using table_rule = std::variant<running_table, counted_table, stored_examples>;

// A dialogue on amounts in kronor.
struct kronor_dialogue {
    check_style checks = check_style::reprompt_loop;
    vat_check vat = vat_in_range;
    table_rule table = running_table{};
};

// A dialogue on prices and a step in whole öre.
struct ore_dialogue {
    check_style checks = check_style::reprompt_loop;
    std::string_view source;  // the program's name, for a failed range check
    cents_check_lines check_lines;
    ore_row row = ore_row::whole_ore;
};

void run_dialogue(const kronor_dialogue& variant);
void run_dialogue(const ore_dialogue& variant);

}  // namespace dialogue
