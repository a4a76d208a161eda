/*
 * Checks the parser of the program's options from argument list to result. The parse helper builds
 * an argv as main would get it; one test reads back accepted values and defaults, the other goes
 * through refused inputs and the reason given for them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CommandLine.h"

namespace {

std::optional<CommandLine> parse(std::vector<std::string> args, std::string& error) {
    // The program name takes argv[0], as in a real start.
    args.insert(args.begin(), "trailblade");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change between here and the end
    // of the parse.
    for (std::string& a : args) argv.push_back(a.data());
    return parseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

}  // namespace

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    // Mixes both spellings of a value, "--scenario a.scn" and "--prefs=/tmp/p.db", in one call.
    const auto c = parse({"--headless", "--scenario", "a.scn", "--prefs=/tmp/p.db", "--dev", "--trace",
                          "--frame-dt", "0.05", "--scene", "Menu"},
                         error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->headless && c->dev && c->trace && !c->help);
    EXPECT_EQ(c->scenario, "a.scn");
    EXPECT_EQ(c->prefsPath, "/tmp/p.db");
    EXPECT_EQ(c->scene, "Menu");
    EXPECT_DOUBLE_EQ(c->frameDt, 0.05);

    // A second command line, because --after and --frame-times go with --screenshot, which needs a
    // window and so excludes --headless.
    const auto w = parse({"--screenshot", "shot.png", "--after", "2.5", "--frame-times", "frames.txt"}, error);
    ASSERT_TRUE(w) << error;
    EXPECT_EQ(w->screenshot, "shot.png");
    EXPECT_EQ(w->frameTimes, "frames.txt");
    EXPECT_DOUBLE_EQ(w->after, 2.5);
    // Not given here, so this is the default of 60 frames a second.
    EXPECT_DOUBLE_EQ(w->frameDt, 1.0 / 60.0);
}

TEST(CommandLine, RejectsBadOptionsWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // Covers unknown names, missing or out-of-range values, a value on a plain flag, and pairs
    // that exclude or require each other. The reason is a fragment of the message, so the rest of
    // the wording may change.
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument"},
        {{"--scenario"}, "--scenario needs a value"},
        {{"--frame-dt", "0"}, "above 0"},
        {{"--frame-dt", "fast"}, "--frame-dt needs"},
        // A frame longer than a second would spin or stop answering signals between frames.
        {{"--frame-dt", "1.5"}, "at most 1"},
        {{"--frame-dt=100000"}, "at most 1"},
        {{"--frame-dt", "inf"}, "--frame-dt needs"},
        {{"--prefs="}, "--prefs needs a value"},
        {{"--bogus=3"}, "unknown option --bogus"},
        {{"--after", "-1"}, "--after needs"},
        {{"--headless=yes"}, "takes no value"},
        {{"--scenario", "a.scn", "--dump-scene", "Menu"}, "cannot be used together"},
        {{"--headless", "--screenshot", "s.png"}, "needs a window"},
        {{"--headless", "--java-host"}, "--java-host needs --scenario"},
        {{"--headless", "--js-host"}, "--js-host needs --scenario"},
        {{"--scenario", "a.scn", "--js-host", "--java-host"}, "--java-host and --js-host cannot be used together"},
        {{"--after", "2"}, "--after needs --screenshot"},
        {{"--frame-times", "f.txt"}, "--frame-times needs --screenshot"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.args[0];
        // The reason has to fit on one line, so a line break anywhere in it fails the case.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
