#pragma once
// Splits one scenario line into its arguments: separated by spaces, `#` outside double quotes
// starts a comment, and a double-quoted argument may hold spaces, `\"` and `\\`.

#include <string>
#include <vector>

namespace scenario {

struct Token {
    std::string text;
    // Written in quotes: `"null"` is the string, a bare `null` the absent value.
    bool quoted = false;
};

// Throws ScenarioError on an unterminated quote or an unknown escape.
std::vector<Token> lexLine(const std::string& line);

}  // namespace scenario
