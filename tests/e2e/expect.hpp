// The texts of a dialogue as the cases give them: the input a person types,
// and the expected standard output and standard error, written out here
// independently of the programs' own texts, with bare line feeds (the runner
// compares each as CR LF). Code page 850: å 0x86, ä 0x84, ö 0x94.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>

namespace e2e {

// The standard input of a run: the given lines, each ended by a line feed,
// then the empty final line that the closing line waits for.
inline std::string typed(std::initializer_list<std::string> lines) {
    std::string input;
    for (const auto& line : lines) input += line + "\n";
    return input + "\n";
}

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

// The texts of one row: price, VAT, price with VAT.
struct row_texts {
    std::string price;
    std::string vat;
    std::string total;
};

// Standard rows, one for each texts given.
inline std::string rows(std::initializer_list<row_texts> texts) {
    std::string result;
    for (const auto& t : texts) result += row(t.price, t.vat, t.total);
    return result;
}

// The whole standard output of a run that ends normally: the opening, the
// dialogue (the prompts with any refusal messages between them), the heading,
// the rows of the table and the closing line.
inline std::string dialogue_run(const std::string& dialogue, const std::string& table) {
    return opening + dialogue + heading + table + closing;
}

// The same when the four inputs are accepted at once.
inline std::string plain_run(const std::string& table) { return dialogue_run(four_prompts, table); }

// The standard output of a run that an error ends in its dialogue, right
// after a line was read: the open prompt line is ended and nothing follows.
inline std::string cut_run(const std::string& dialogue) { return opening + dialogue + "\n"; }

// ---------------------------------------------------------------------------
// Tables that many cases share.

// 0 to 1 by 0.5 at 25 %: the table of the short dialogue. 0.125 and 0.625 are
// exact halves and round away from zero.
inline const std::string half_steps =
    rows({{"0.00", "0.00", "0.00"}, {"0.50", "0.13", "0.63"}, {"1.00", "0.25", "1.25"}});

// A row whose VAT a program writes otherwise than the rows of `tenth_steps`
// below, by its row number counted from 1.
struct changed_vat {
    std::size_t row;
    std::string vat;
};

// The first `count` rows (at most 14) of a table that goes up from 0 in steps
// of 0.1, at 25 or 20 % VAT. At 25 % the VAT of 0.70 and of 0.90 is a half at
// the third decimal (0.175, 0.225), which these rows round up. A program whose
// price or VAT lands just below the half there writes 0.17 or 0.22: `changes`
// gives such rows; a change of a row beyond `count` goes with the row.
inline std::string tenth_steps(std::size_t count, int vat_percent, std::initializer_list<changed_vat> changes = {}) {
    // price, then VAT and price with VAT at 25 %, then the same at 20 %
    static const struct {
        const char* price;
        const char* vat_25;
        const char* total_25;
        const char* vat_20;
        const char* total_20;
    } written[] = {
        {"0.00", "0.00", "0.00", "0.00", "0.00"},
        {"0.10", "0.03", "0.13", "0.02", "0.12"},
        {"0.20", "0.05", "0.25", "0.04", "0.24"},
        {"0.30", "0.08", "0.38", "0.06", "0.36"},
        {"0.40", "0.10", "0.50", "0.08", "0.48"},
        {"0.50", "0.13", "0.63", "0.10", "0.60"},
        {"0.60", "0.15", "0.75", "0.12", "0.72"},
        {"0.70", "0.18", "0.88", "0.14", "0.84"},
        {"0.80", "0.20", "1.00", "0.16", "0.96"},
        {"0.90", "0.23", "1.13", "0.18", "1.08"},
        {"1.00", "0.25", "1.25", "0.20", "1.20"},
        {"1.10", "0.28", "1.38", "0.22", "1.32"},
        {"1.20", "0.30", "1.50", "0.24", "1.44"},
        {"1.30", "0.33", "1.63", "0.26", "1.56"},
    };
    if (count > std::size(written)) throw std::out_of_range("tenth_steps: more rows than written out");
    if (vat_percent != 25 && vat_percent != 20) throw std::invalid_argument("tenth_steps: VAT is 25 or 20 %");
    for (const changed_vat& c : changes) {
        if (c.row < 1 || c.row > std::size(written)) throw std::out_of_range("tenth_steps: change of an unwritten row");
    }
    std::string result;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& w = written[i];
        std::string vat = vat_percent == 25 ? w.vat_25 : w.vat_20;
        for (const changed_vat& c : changes) {
            if (c.row == i + 1) vat = c.vat;
        }
        result += row(w.price, vat, vat_percent == 25 ? w.total_25 : w.total_20);
    }
    return result;
}

}  // namespace e2e
