#include "dialogue.hpp"

namespace dialogue {

namespace {

template <class ReadInputs, class WriteRows>
void dialogue_skeleton(ReadInputs read_inputs, WriteRows write_rows) {
    const auto inputs = read_inputs();
    table_heading();
    write_rows(inputs);
    closing();
}

struct table_writer {
    const price_inputs& in;
    void operator()(const running_table& t) const { running_rows(in, t.end, t.layout); }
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
                      [&](const cents_inputs& in) { cents_rows(in, variant.table); });
}

}  // namespace dialogue
