// Rows of a table run that ends normally, for tests that check a long table
// by its row count and some of its rows.
#pragma once

#include "runner.hpp"

#include <string>
#include <vector>

namespace e2e {

// Checks that the run ended normally around a table (opening, the four
// prompts, heading, closing line, nothing on standard error, status 0) and
// returns its rows, each ended by a bare line feed as `row` writes it.
std::vector<std::string> table_rows(const run_result& r);
std::vector<std::string> table_rows(const std::string& program, const std::string& input);

}  // namespace e2e
