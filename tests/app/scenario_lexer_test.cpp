/*
 * Checks how one scenario line is split into tokens: where arguments end, what quotes and
 * backslashes do, and which lines are refused. The tests call lexLine directly, with no runner or
 * engine.
 */
#include <gtest/gtest.h>

#include "scenario/ScenarioError.h"
#include "scenario/ScenarioLexer.h"

using scenario::lexLine;
using scenario::Token;

namespace {

// Drops the quoted flag, so whole lines can be compared as plain lists of strings.
std::vector<std::string> texts(const std::vector<Token>& tokens) {
    std::vector<std::string> out;
    for (const Token& t : tokens) out.push_back(t.text);
    return out;
}

}  // namespace

TEST(ScenarioLexer, SplitsQuotesAndComments) {
    struct Case {
        std::string line;
        std::vector<std::string> tokens;
    };
    // Blanks and tabs separate tokens, and a # outside quotes ends the line even when glued to a
    // word: "frames 3#glued comment" gives "frames" and "3".
    const Case cases[] = {
        {"expect text Menu/Title \"Jeep Trail\"", {"expect", "text", "Menu/Title", "Jeep Trail"}},
        {"  frames\t3  ", {"frames", "3"}},
        {"frames 3 # three frames", {"frames", "3"}},
        {"frames 3#glued comment", {"frames", "3"}},
        {"# only a comment", {}},
        {"expect log \"a # inside quotes\"", {"expect", "log", "a # inside quotes"}},
        {R"(set A.s "say \"hi\" \\ bye")", {"set", "A.s", R"(say "hi" \ bye)"}},
        {"expect text X \"\"", {"expect", "text", "X", ""}},
        {"expect text X \"\"# empty", {"expect", "text", "X", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(texts(lexLine(c.line)), c.tokens) << c.line;
}

TEST(ScenarioLexer, KeepsWhetherAnArgumentWasQuoted) {
    const auto tokens = lexLine("set A.nick null \"null\"");
    ASSERT_EQ(tokens.size(), 4u);
    // The flag tells the bare word null, meaning no value, from the text "null", though both
    // tokens hold the same four letters.
    EXPECT_FALSE(tokens[2].quoted);
    EXPECT_TRUE(tokens[3].quoted);
}

TEST(ScenarioLexer, RejectsBrokenQuoting) {
    // In order: a quote left open, an unknown escape, text glued behind a closing quote, a quote
    // inside a bare word, and an escaped quote that leaves the argument open.
    for (const char* line : {"expect log \"open", R"(expect log "bad \n escape")", "expect log \"a\"b",
                             "expect log a\"b\"", R"(expect log "ends in \")"})
        EXPECT_THROW(lexLine(line), scenario::ScenarioError) << line;
}
