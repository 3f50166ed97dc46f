// Builders for the expected standard output of a dialogue, written out here
// independently of the programs' own texts, with bare line feeds (the runner
// compares each as CR LF). Code page 850: å 0x86, ä 0x84, ö 0x94.
#pragma once

#include <initializer_list>
#include <string>

namespace e2e {

inline const std::string opening = "\nINMATNINGSDEL\n=============\n";
inline const std::string prompt_first = "Mata in f\x94" "rsta pris: ";
inline const std::string prompt_last = "Mata in sista pris : ";
inline const std::string prompt_step = "Mata in stegl\x84" "ngd  : ";
inline const std::string prompt_vat = "Mata in momsprocent: ";
inline const std::string four_prompts = prompt_first + prompt_last + prompt_step + prompt_vat;

inline const std::string refuse_first = "FEL: F\x94" "rsta pris m\x86" "ste vara minst 0 (noll) kronor\n";
inline const std::string refuse_last = "FEL: Sista pris m\x86" "ste vara minst lika stort som f\x94" "rsta pris\n";
inline const std::string refuse_step = "FEL: Stegl\x84" "ngden m\x86" "ste vara minst 0.01\n";
inline const std::string refuse_vat = "FEL: Momsprocenten m\x86" "ste ligga i intervallet [0, 100]\n";
inline const std::string refuse_vat_below_zero = "FEL: Momsprocenten m\x86" "ste vara minst 0\n";

// The table heading, starting with the line end that closes the last prompt.
inline const std::string heading =
    "\nTORVELINDRAN\n============\n"
    "        Pris             Moms       Pris med moms\n"
    "-------------------------------------------------\n";
inline const std::string closing = "Tryck p\x86 ENTER f\x94r att avsluta programmet.\n";

// The error reports on standard error.
inline const std::string end_error = "\nraised END_ERROR : end of input\n";
inline const std::string data_error = "\nraised DATA_ERROR : the input is not a number\n";
inline const std::string range_error = "\nraised DATA_ERROR : the number is out of single-precision range\n";
inline const std::string long_error = "\nraised DATA_ERROR : the number is longer than 255 characters\n";
inline std::string overflow_report(const std::string& program, int line) {
    return "\nraised CONSTRAINT_ERROR : " + program + ":" + std::to_string(line) + " overflow check failed\n";
}

// `text` right-aligned in `width` columns (never cut).
inline std::string right(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A standard row: price, VAT and price with VAT right-aligned in 12, 17 and 20
// columns, then a line end.
inline std::string row(const std::string& price, const std::string& vat, const std::string& total) {
    return right(price, 12) + right(vat, 17) + right(total, 20) + "\n";
}

inline std::string lines(std::initializer_list<std::string> parts) {
    std::string result;
    for (const auto& p : parts) result += p;
    return result;
}

// The whole standard output of a run that accepts its four inputs at once and
// ends normally: opening, the four prompts, heading, `rows`, closing.
inline std::string plain_run(const std::string& rows) { return opening + four_prompts + heading + rows + closing; }

}  // namespace e2e
