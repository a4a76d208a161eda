/*
 * Turns the text of a script into a list of Commands. The table in signatures() describes every
 * verb once; parseCommand looks the verb up there, checkArg tests each argument against its row,
 * and usageOf and familyMembers build error messages from the same rows. Values are only checked
 * here and stay text, so the code that runs a command parses them again and relies on these
 * checks. parseScript gives each line to the lexer and then to parseCommand, and the first bad
 * line ends the parse with a ParseError, so no partial list is returned.
 */
#include "scenario/ScenarioParser.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/Input.h"
#include "scenario/ScenarioError.h"

namespace scenario {

namespace {

// What checkArg demands of an argument. Word and Rest accept any text; Rest also lifts the upper
// limit on the number of arguments.
enum class Arg { Word, Number, Count, Bool, Platform, PrefKind, Key, Member, Rest };

// Arguments are matched to parameters by position, so optional ones and Rest have to come last in
// a row. The label appears in usage texts and error messages.
struct Param {
    Arg type;
    const char* label;
    bool optional = false;
};

struct Signature {
    const char* name;
    Verb verb;
    std::vector<Param> params;
};

// Built on the first call and kept until the program ends, so parseCommand may hold a pointer to a
// row. A new verb needs a row here and a case in runLine or expect; without the case it parses but
// throws when it runs.
const std::vector<Signature>& signatures() {
    static const std::vector<Signature> table = {
        {"config isTest", Verb::ConfigIsTest, {{Arg::Bool, "true|false"}}},
        {"config platform", Verb::ConfigPlatform, {{Arg::Platform, "desktop|android"}}},
        {"config host", Verb::ConfigHost, {{Arg::Word, "METHOD"}, {Arg::Word, "VALUE"}}},
        {"config host-throws", Verb::ConfigHostThrows, {{Arg::Word, "METHOD"}}},
        {"config desktop-edition", Verb::ConfigDesktopEdition, {{Arg::Rest, "LOCALE"}}},
        {"start", Verb::Start, {}},
        {"open", Verb::Open, {{Arg::Word, "SCENE"}}},
        {"frames", Verb::Frames, {{Arg::Count, "N"}}},
        {"wait", Verb::Wait, {{Arg::Number, "SECONDS"}}},
        {"real", Verb::Real, {{Arg::Number, "SECONDS"}}},
        {"click", Verb::Click, {{Arg::Word, "PATH"}}},
        {"press", Verb::Press, {{Arg::Word, "PATH"}}},
        {"release", Verb::Release, {{Arg::Word, "PATH"}}},
        {"key down", Verb::KeyDown, {{Arg::Key, "KEY"}}},
        {"key up", Verb::KeyUp, {{Arg::Key, "KEY"}}},
        {"message", Verb::Message, {{Arg::Word, "OBJECT"}, {Arg::Word, "METHOD"}, {Arg::Word, "ARG", true}}},
        {"call", Verb::Call, {{Arg::Member, "Class.operation"}, {Arg::Rest, "ARGS"}}},
        {"set", Verb::Set, {{Arg::Member, "Class.field"}, {Arg::Word, "VALUE"}}},
        {"teleport", Verb::Teleport, {{Arg::Word, "PATH"}, {Arg::Word, "TARGET"}}},
        {"pref set", Verb::PrefSet, {{Arg::PrefKind, "int|float|string"}, {Arg::Word, "KEY"}, {Arg::Word, "VALUE"}}},
        {"pref delete", Verb::PrefDelete, {{Arg::Word, "KEY"}}},
        {"pref delete-all", Verb::PrefDeleteAll, {}},
        {"log clear", Verb::LogClear, {}},
        {"dump", Verb::Dump, {{Arg::Word, "PATH", true}}},
        {"expect scene", Verb::ExpectScene, {{Arg::Word, "NAME"}}},
        {"expect active", Verb::ExpectActive, {{Arg::Word, "PATH"}, {Arg::Bool, "true|false"}}},
        {"expect exists", Verb::ExpectExists, {{Arg::Word, "PATH"}, {Arg::Bool, "true|false"}}},
        {"expect text", Verb::ExpectText, {{Arg::Word, "PATH"}, {Arg::Word, "TEXT"}}},
        {"expect text-has", Verb::ExpectTextHas, {{Arg::Word, "PATH"}, {Arg::Word, "TEXT"}}},
        {"expect interactable", Verb::ExpectInteractable, {{Arg::Word, "PATH"}, {Arg::Bool, "true|false"}}},
        {"expect field", Verb::ExpectField,
         {{Arg::Member, "Class.field"}, {Arg::Word, "VALUE"}, {Arg::Number, "TOL", true}}},
        {"expect result", Verb::ExpectResult, {{Arg::Word, "VALUE"}, {Arg::Number, "TOL", true}}},
        {"expect position", Verb::ExpectPosition,
         {{Arg::Word, "PATH"}, {Arg::Number, "X"}, {Arg::Number, "Y"}, {Arg::Number, "Z"},
          {Arg::Number, "TOL", true}}},
        {"expect near", Verb::ExpectNear, {{Arg::Word, "PATH"}, {Arg::Word, "TARGET"}, {Arg::Number, "TOL", true}}},
        {"expect pref", Verb::ExpectPref, {{Arg::PrefKind, "int|float|string"}, {Arg::Word, "KEY"}, {Arg::Word, "VALUE"}}},
        {"expect pref-absent", Verb::ExpectPrefAbsent, {{Arg::Word, "KEY"}}},
        {"expect timescale", Verb::ExpectTimescale, {{Arg::Number, "V"}}},
        {"expect log", Verb::ExpectLog, {{Arg::Word, "TEXT"}}},
        {"expect no-log", Verb::ExpectNoLog, {{Arg::Word, "TEXT"}}},
        {"expect host", Verb::ExpectHost, {{Arg::Word, "METHOD"}, {Arg::Rest, "ARGS"}}},
        {"expect no-host", Verb::ExpectNoHost, {{Arg::Word, "METHOD"}}},
        {"expect sound", Verb::ExpectSound, {{Arg::Word, "SOURCE"}, {Arg::Word, "CLIP"}}},
        {"expect quit", Verb::ExpectQuit, {{Arg::Bool, "true|false"}}},
    };
    return table;
}

// Verbs written as two words: the first word names a family.
bool isFamily(const std::string& word) {
    // The first word of each two-word name in the table must be listed here; otherwise
    // parseCommand would look up that word alone and find no row.
    return word == "config" || word == "key" || word == "pref" || word == "log" || word == "expect";
}

std::string usageOf(const Signature& s) {
    std::string out = s.name;
    for (const Param& p : s.params) {
        if (p.type == Arg::Rest) out += std::string(" [") + p.label + "...]";
        else if (p.optional) out += std::string(" [") + p.label + "]";
        else out += std::string(" ") + p.label;
    }
    return out;
}

std::string familyMembers(const std::string& family) {
    std::string out;
    for (const Signature& s : signatures()) {
        const std::string name = s.name;
        // rfind from position 0 is a test for a prefix. The added space keeps to whole first
        // words; for key the result is "down, up".
        if (name.rfind(family + " ", 0) != 0) continue;
        if (!out.empty()) out += ", ";
        out += name.substr(family.size() + 1);
    }
    return out;
}

// Only the text counts, not the quotes, so a quoted "true" is accepted as a Bool. Parsed values
// are dropped.
void checkArg(const Param& p, const Token& t) {
    const std::string& s = t.text;
    auto fail = [&](const std::string& what) {
        throw ScenarioError(std::string(p.label) + " must be " + what + ", got \"" + s + "\"");
    };
    double d = 0;
    long long n = 0;
    bool b = false;
    switch (p.type) {
        case Arg::Word:
        case Arg::Rest: break;
        case Arg::Number: if (!parseNumber(s, d)) fail("a decimal number"); break;
        // parseInteger accepts a minus sign, so negative counts have to be refused separately.
        case Arg::Count: if (!parseInteger(s, n) || n < 0) fail("a whole number of at least 0"); break;
        case Arg::Bool: if (!parseBool(s, b)) fail("true or false"); break;
        case Arg::Platform: if (s != "desktop" && s != "android") fail("desktop or android"); break;
        case Arg::PrefKind: if (s != "int" && s != "float" && s != "string") fail("int, float or string"); break;
        case Arg::Key:
            if (!eng::keyFromName(s)) {
                std::string names;
                // Lists the keys by number, which relies on their values running from 0 up to
                // Count without gaps.
                for (int k = 0; k < int(eng::Key::Count); ++k) names += std::string(k ? ", " : "") + eng::keyName(eng::Key(k));
                fail("a key name (" + names + ")");
            }
            break;
        case Arg::Member: {
            const auto dot = s.find('.');
            // Only the first dot is examined: .field and Class. are refused, while A.b.c or A.b[2]
            // passes and is left to the code that binds the member.
            if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) fail("written Class.member");
            break;
        }
    }
}

// Needs at least one token, since it reads tokens[0] at once; parseScript skips empty lines for
// that reason. The verb is settled before the arguments are counted, and the count before any
// argument is checked.
Command parseCommand(int line, const std::string& source, std::vector<Token> tokens) {
    const std::string first = tokens[0].text;
    std::string name = first;
    std::size_t used = 1;
    // A quoted first word is not taken as a verb, here or in the lookup below, so "start" in
    // quotes is reported as unknown.
    if (!tokens[0].quoted && isFamily(first)) {
        if (tokens.size() < 2)
            throw ScenarioError("\"" + first + "\" needs one of: " + familyMembers(first));
        name = first + " " + tokens[1].text;
        used = 2;
    }
    const Signature* sig = nullptr;
    for (const Signature& s : signatures())
        if (!tokens[0].quoted && name == s.name) sig = &s;
    if (!sig) {
        if (used == 2)
            throw ScenarioError("unknown verb \"" + name + "\" (" + first + " takes: " + familyMembers(first) + ")");
        throw ScenarioError("unknown verb \"" + first + "\"");
    }
    Command c;
    c.line = line;
    c.source = source;
    c.verb = sig->verb;
    c.name = sig->name;
    // used is 1 or 2, the words taken by the verb, so args[0] is the first real argument. The
    // tokens are moved out and must not be read after this.
    c.args.assign(std::make_move_iterator(tokens.begin() + static_cast<long>(used)),
                  std::make_move_iterator(tokens.end()));

    // Bounds for the argument count: message takes 2 to 3, expect position 4 to 5, and call at
    // least 1 with no upper limit because of its Rest.
    std::size_t required = 0, most = 0;
    bool rest = false;
    for (const Param& p : sig->params) {
        if (p.type == Arg::Rest) { rest = true; continue; }
        ++most;
        if (!p.optional) ++required;
    }
    if (c.args.size() < required || (!rest && c.args.size() > most))
        throw ScenarioError("wrong number of arguments; usage: " + usageOf(*sig));
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        // Arguments beyond the last parameter are checked as that parameter, which happens only
        // with Rest. For a verb without parameters size() - 1 would wrap, but the count check
        // above then leaves no arguments and the loop does not run.
        const Param& p = sig->params[std::min(i, sig->params.size() - 1)];
        checkArg(p, c.args[i]);
    }
    return c;
}

}  // namespace

// Accepts plain decimal notation only, whatever the locale. On failure out may already have been
// changed: 1.5s stores 1.5 and then returns false because of the s.
bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* begin = s.data();
    // from_chars does not accept a leading plus sign, so it is skipped by hand.
    if (*begin == '+') ++begin;
    const char* end = s.data() + s.size();
    if (begin == end) return false;
    const auto [ptr, ec] = std::from_chars(begin, end, out, std::chars_format::fixed);
    // ptr == end refuses trailing text, which includes the exponent in 1e3 under the fixed format.
    // isfinite refuses inf and nan, which from_chars would read.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool parseInteger(const std::string& s, long long& out) {
    if (s.empty()) return false;
    const char* begin = s.data();
    if (*begin == '+') ++begin;
    const char* end = s.data() + s.size();
    if (begin == end) return false;
    const auto [ptr, ec] = std::from_chars(begin, end, out);
    // A number too large for long long sets ec and is refused, not clamped.
    return ec == std::errc() && ptr == end;
}

// Accepts exactly these two lower-case words; True or 1 returns false and leaves out unchanged.
bool parseBool(const std::string& s, bool& out) {
    if (s == "true") { out = true; return true; }
    if (s == "false") { out = false; return true; }
    return false;
}

std::vector<Command> parseScript(const std::string& text) {
    std::vector<Command> commands;
    std::istringstream in(text);
    std::string source;
    int line = 0;
    while (std::getline(in, source)) {
        // Blank and comment lines count too, so the numbers match those shown in an editor.
        ++line;
        // getline removes only the line feed. The lexer would skip the carriage return as a space,
        // but source is also kept in the Command.
        if (!source.empty() && source.back() == '\r') source.pop_back();
        // A byte-order mark some editors put at the start of UTF-8 files.
        if (line == 1 && source.rfind("\xEF\xBB\xBF", 0) == 0) source.erase(0, 3);
        try {
            std::vector<Token> tokens = lexLine(source);
            if (tokens.empty()) continue;
            commands.push_back(parseCommand(line, source, std::move(tokens)));
        } catch (const ScenarioError& e) {
            throw ParseError(line, e.what());
        }
    }
    return commands;
}

}  // namespace scenario
