/*
 * Cuts one line into tokens in a single pass from left to right, with i as the only position.
 * Quotes and escapes are resolved here, so later code sees plain text and the quoted flag. A blank
 * or comment-only line gives an empty vector, which parseScript skips.
 */
#include "scenario/ScenarioLexer.h"

#include "scenario/ScenarioError.h"

namespace scenario {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

std::vector<Token> lexLine(const std::string& line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        if (isSpace(line[i])) { ++i; continue; }
        if (line[i] == '#') break;
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const char c = line[i++];
                if (c == '"') { closed = true; break; }
                if (c != '\\') { token.text += c; continue; }
                // A backslash at the very end of the line leaves closed false and is reported as
                // an unterminated argument.
                if (i == n) break;
                const char escaped = line[i++];
                if (escaped != '"' && escaped != '\\')
                    throw ScenarioError(std::string("unknown escape \\") + escaped + " in a quoted argument (only \\\" and \\\\)");
                token.text += escaped;
            }
            if (!closed) throw ScenarioError("unterminated quoted argument");
            // `"a"b` would read as two arguments glued together; say so rather than guess.
            if (i < n && !isSpace(line[i]) && line[i] != '#')
                throw ScenarioError("a quoted argument must be followed by a space");
        } else {
            // A # needs no space before it: a#b gives the token a and a comment.
            while (i < n && !isSpace(line[i]) && line[i] != '#') {
                if (line[i] == '"') throw ScenarioError("a quote inside an unquoted argument");
                token.text += line[i++];
            }
        }
        // An empty pair of quotes still counts as an argument, with empty text.
        tokens.push_back(std::move(token));
    }
    return tokens;
}

}  // namespace scenario
