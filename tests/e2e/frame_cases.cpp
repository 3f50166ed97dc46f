// The program frame and the console layer as a program shows them: the error
// end with its report, text-mode input, form feeds, and failed writes.
#include "expect.hpp"
#include "runner.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace e2e;

const std::string program = "torvelindran_0100";

// A run that ends on an error right after the first prompt: the prompt's line
// is ended on standard output, the report goes to standard error.
case_data first_read_fails(const std::string& name, const std::string& input, const std::string& report,
                           input_kind kind = input_kind::file) {
    return {name, program, input, cut_run(prompt_first), report, 1, kind};
}

std::vector<case_data> frame_cases() {
    return {
        first_read_fails("letters_are_no_number", "abc\n", data_error),
        first_read_fails("lone_point", ".\n", data_error),
        first_read_fails("based_literal_without_end", "16#1F\n", data_error),
        first_read_fails("beyond_single_range", "1e40\n", range_error),
        first_read_fails("number_text_over_255_characters", std::string(260, '0') + "12\n", long_error),
        first_read_fails("no_input_at_all", "", end_error),
        first_read_fails("only_empty_lines", "\n\n  \n", end_error),
        first_read_fails("form_feed_from_a_pipe", "\f0\n", data_error, input_kind::pipe),
        {"form_feed_in_a_file_is_skipped", program, "\f0\n1\f\n0.5\n25\n\n", plain_run(half_steps), "", 0},
        {"carriage_return_line_feed_input", program, "0\r\n1\r\n0.5\r\n25\r\n\r\n", plain_run(half_steps), "", 0},
        {"input_from_a_pipe", program, typed({"0", "1", "0.5", "25"}), plain_run(half_steps), "", 0, input_kind::pipe},
        {"final_line_without_line_end", program, "0\n1\n0.5\n25\nok", plain_run(half_steps), "", 0},
        {"based_and_exponent_inputs", program, typed({"+0", "2#1#", "5e-1", "2_5"}), plain_run(half_steps), "", 0},
        {"end_of_input_after_a_refusal_ends_the_prompt_line", program, "-1\n",
         cut_run(prompt_first + refuse_first + prompt_first), end_error, 1},
    };
}

E2E_CASES(ProgramFrame, frame_cases());

TEST(FailedWrite, ADeviceErrorEndsTheProgramWithStatusOne) {
    const std::string report = "\nraised DEVICE_ERROR : cannot write to standard output\n";
    for (const auto output : {output_kind::full_device, output_kind::closed_pipe}) {
        const run_result r = run(program, typed({"0", "1", "0.5", "25"}), input_kind::file, output);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, crlf(report));
    }
}

}  // namespace
