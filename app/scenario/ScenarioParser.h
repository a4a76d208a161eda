#pragma once
// A scenario file read into commands: each line's verb is known and its arguments have the
// shape the verb asks for (numbers are numbers, flags are true or false). Whether objects,
// classes and fields exist is only known when the line runs.

#include <stdexcept>
#include <string>
#include <vector>

#include "scenario/ScenarioLexer.h"

namespace scenario {

enum class Verb {
    ConfigIsTest, ConfigPlatform, ConfigHost, ConfigHostThrows, ConfigDesktopEdition,
    Start, Open, Frames, Wait, Real,
    Click, Press, Release, KeyDown, KeyUp, Message, Call, Set, Teleport,
    PrefSet, PrefDelete, PrefDeleteAll, LogClear, Dump,
    ExpectScene, ExpectActive, ExpectExists, ExpectText, ExpectTextHas, ExpectInteractable,
    ExpectField, ExpectResult, ExpectPosition, ExpectNear, ExpectPref, ExpectPrefAbsent,
    ExpectTimescale, ExpectLog, ExpectNoLog, ExpectHost, ExpectNoHost, ExpectSound, ExpectQuit,
};

struct Command {
    int line = 0;
    std::string source;  // the line as written, for --trace
    Verb verb{};
    std::string name;    // "expect field", as the verb is written
    std::vector<Token> args;

    bool isConfig() const { return verb <= Verb::ConfigDesktopEdition; }
    const std::string& arg(std::size_t i) const { return args.at(i).text; }
    bool has(std::size_t i) const { return i < args.size(); }
};

// A line of the file that cannot be read.
class ParseError : public std::runtime_error {
public:
    ParseError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Throws ParseError for the first line that is not a valid command.
std::vector<Command> parseScript(const std::string& text);

// Decimal numbers as scenarios write them; nothing else (no hex, inf or nan).
bool parseNumber(const std::string& s, double& out);
bool parseInteger(const std::string& s, long long& out);
bool parseBool(const std::string& s, bool& out);

}  // namespace scenario
