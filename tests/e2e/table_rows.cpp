/*
 * Checks that a run wrote nothing to standard error, ended with status 0, and framed its output
 * with the crlf form of the opening, the four prompts and the heading before and the closing
 * after. It then returns the rows in between, each ended by a bare line feed. The second overload
 * runs the program first.
 */
#include "table_rows.hpp"

#include "expect.hpp"

namespace e2e {

std::vector<std::string> table_rows(const run_result& r) {
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    const std::string head = crlf(opening + four_prompts + heading);
    const std::string tail = crlf(closing);
    std::vector<std::string> found;
    // The size test comes first so that the tail offset cannot wrap below zero.
    if (r.out.size() < head.size() + tail.size() || r.out.compare(0, head.size(), head) != 0 ||
        r.out.compare(r.out.size() - tail.size(), tail.size(), tail) != 0) {
        ADD_FAILURE() << "output does not have the frame of a normal run:\n" << r.out.substr(0, 2000);
        return found;
    }
    const std::string body = r.out.substr(head.size(), r.out.size() - head.size() - tail.size());
    std::size_t start = 0;
    while (start < body.size()) {
        const std::size_t end = body.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "row without a line end: " << body.substr(start);
            break;
        }
        // A row "x\r\n" becomes "x\n", the same form that row writes.
        found.push_back(body.substr(start, end - start) + "\n");
        start = end + 2;
    }
    return found;
}

std::vector<std::string> table_rows(const std::string& program, const std::string& input) {
    return table_rows(run(program, input));
}

}  // namespace e2e
