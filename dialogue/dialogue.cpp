/*
 * Both dialogue variants run through one skeleton, which reads the inputs, writes the table
 * section around the rows and then the closing. A kronor dialogue picks its row writer by visiting
 * its table rule; an öre dialogue always writes cents rows.
 */
#include "dialogue.hpp"

namespace dialogue {

namespace {

// The inputs are read before the table section begins, and the row writer receives them by
// reference inside it.
template <class InputSection, class WriteRows>
void dialogue_skeleton(InputSection input_section_of_variant, WriteRows write_rows) {
    const auto inputs = input_section_of_variant();
    table_section([&] { write_rows(inputs); });
    closing();
}

// Holds a reference to the inputs, valid only while the call that visits with it is running.
struct table_writer {
    const price_inputs& in;
    void operator()(const running_table& t) const { running_sum(in, t.end, t.layout); }
    void operator()(const counted_table& t) const { counted_rows(in, t); }
    void operator()(const stored_examples&) const { stored_example_rows(in); }
};

}  // namespace

void run_dialogue(const kronor_dialogue& variant) {
    dialogue_skeleton([&] { return input_section(variant.checks, variant.vat); },
                      [&](const price_inputs& in) { std::visit(table_writer{in}, variant.table); });
}

void run_dialogue(const ore_dialogue& variant) {
    dialogue_skeleton([&] { return cents_input_section(variant.checks, variant.source, variant.check_lines); },
                      [&](const cents_inputs& in) {
                          cents_rows(in, variant.row, variant.source, variant.check_lines.vat_product);
                      });
}

}  // namespace dialogue
