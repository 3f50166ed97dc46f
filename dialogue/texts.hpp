// The dialogue's texts, as code page 850 bytes (å 0x86, ä 0x84, ö 0x94).
#pragma once

#include <string_view>

namespace dialogue::texts {

// opening writes this title and its underline, each followed by a line end.
inline constexpr std::string_view input_title = "INMATNINGSDEL";
inline constexpr std::string_view input_title_underline = "=============";

// Prompts are written without a line end, so the typed reply follows on the same line. A hex
// escape takes every hex digit after it, so each escape ends its own literal.
inline constexpr std::string_view first_price_prompt = "Mata in f\x94" "rsta pris: ";
inline constexpr std::string_view last_price_prompt = "Mata in sista pris : ";
inline constexpr std::string_view step_length_prompt = "Mata in stegl\x84" "ngd  : ";
inline constexpr std::string_view vat_percent_prompt = "Mata in momsprocent: ";

// These are written only in reprompt_loop style, after the matching input is refused.
inline constexpr std::string_view first_price_refused = "FEL: F\x94" "rsta pris m\x86" "ste vara minst 0 (noll) kronor";
inline constexpr std::string_view last_price_refused =
    "FEL: Sista pris m\x86" "ste vara minst lika stort som f\x94" "rsta pris";
inline constexpr std::string_view step_length_refused = "FEL: Stegl\x84" "ngden m\x86" "ste vara minst 0.01";
// vat_in_range refuses with the first of these and vat_at_least_zero with the second.
inline constexpr std::string_view vat_percent_refused = "FEL: Momsprocenten m\x86" "ste ligga i intervallet [0, 100]";
inline constexpr std::string_view vat_percent_below_zero = "FEL: Momsprocenten m\x86" "ste vara minst 0";

inline constexpr std::string_view table_title = "TORVELINDRAN";
inline constexpr std::string_view table_title_underline = "============";
// table_heading writes this heading and the rule line below it, under the table title.
inline constexpr std::string_view column_heading = "        Pris             Moms       Pris med moms";
inline constexpr std::string_view rule_line = "-------------------------------------------------";

// closing writes this line before waiting for one more input line.
inline constexpr std::string_view closing_line = "Tryck p\x86 ENTER f\x94r att avsluta programmet.";

}  // namespace dialogue::texts
