/*
 * Compares the game's present state with what an expect line asks for, without running any frames
 * itself. Each case of expect reads a value and returns quietly if it fits; otherwise it throws
 * ExpectationFailure with the expected and the actual text. A line that cannot be judged at all,
 * such as expect result before any call, throws ScenarioError instead. Preferences and host calls
 * need more steps and have their own methods. The result cases depend on lastResult_ from an
 * earlier call line, and the log and host cases on what has been recorded since the last log
 * clear.
 */
#include "scenario/ScenarioRun.h"

namespace scenario {

// Long by nature: one short case per kind of expectation the scenario format has, side by
// side so that their reports read alike.
void ScenarioRun::expect(const Command& c) {
    // Not tested for null: runLine must have gone through engine() before it comes here.
    eng::Engine& e = *engine_;
    eng::World& w = e.world();
    switch (c.verb) {
        case Verb::ExpectScene: {
            const eng::Scene s = e.scenes().activeScene();
            const std::string got = s.valid() ? s.name : "no active scene";
            if (!s.valid() || s.name != c.arg(0)) throw ExpectationFailure("scene " + c.arg(0), got);
            return;
        }
        case Verb::ExpectActive: {
            // resolveObject throws ScenarioError for a missing object, so expecting active false
            // still needs the object to exist; absence is not taken as inactive.
            const bool got = resolveObject(w, c.arg(0)).activeInHierarchy();
            if (got != flag(c, 1))
                throw ExpectationFailure(c.arg(0) + " active " + c.arg(1), boolText(got));
            return;
        }
        case Verb::ExpectExists: {
            // Uses findObjects because no match, or several, is a valid answer here. An unknown
            // class in an @ path still throws, so a misspelt class does not pass as exists false.
            const bool got = !findObjects(w, c.arg(0)).empty();
            if (got != flag(c, 1))
                throw ExpectationFailure(c.arg(0) + " exists " + c.arg(1), boolText(got));
            return;
        }
        case Verb::ExpectText:
        case Verb::ExpectTextHas: {
            const eng::Text& element = componentOn<eng::Text>(c.arg(0), "Text");
            const std::string& got = element.text;
            // What the player reads has no colour tags; either form may be expected.
            const std::string shown = shownText(element);
            const bool exact = c.verb == Verb::ExpectText;
            auto has = [&](const std::string& s) {
                // For text-has, an empty expected text is found in every string and so holds for
                // any element.
                return exact ? s == c.arg(1) : s.find(c.arg(1)) != std::string::npos;
            };
            // Either form is enough: if the raw text is Go wrapped in colour tags, expecting plain
            // Go holds through shown, and expecting the tagged text holds through got. A failure
            // quotes the raw text.
            const bool holds = has(got) || has(shown);
            if (!holds)
                throw ExpectationFailure(std::string(exact ? "text " : "a text containing ") + quoted(c.arg(1)) +
                                             " on " + c.arg(0),
                                         quoted(got));
            return;
        }
        case Verb::ExpectInteractable: {
            const bool got = componentOn<eng::Button>(c.arg(0), "Button").interactable;
            if (got != flag(c, 1))
                throw ExpectationFailure(c.arg(0) + " interactable " + c.arg(1), boolText(got));
            return;
        }
        case Verb::ExpectField: {
            const MemberName name = parseMemberName(c.arg(0));
            const BoundField f = bindField(w, name);
            const eng::Value got = f.readSelected();
            const eng::FieldKind kind = f.selectedKind();
            // Passes the whole token, not just its text, so that a bare null and a quoted "null"
            // stay distinct. The third argument replaces the default tolerance when given.
            if (!valueMatches(got, kind, c.args[1], tolerance(c, 2, kFieldTolerance)))
                throw ExpectationFailure(name.written + " " + quoteIfNeeded(c.arg(1)), formatValue(got, kind));
            return;
        }
        case Verb::ExpectResult: {
            if (!lastResult_) throw ScenarioError("no call has run yet");
            const CallResult& r = *lastResult_;
            // lastResult_ holds the latest call only, so a call to an operation without a return
            // value hides an earlier result. This test comes before the one for an error, so such
            // an operation gets this message even if it threw.
            if (r.kind == eng::FieldKind::None) throw ScenarioError(r.operation + " returns nothing");
            if (r.error)
                throw ExpectationFailure(r.operation + " to return " + quoteIfNeeded(c.arg(0)),
                                         "an exception: " + *r.error);
            if (!valueMatches(r.value, r.kind, c.args[0], tolerance(c, 1, kFieldTolerance)))
                throw ExpectationFailure(r.operation + " to return " + quoteIfNeeded(c.arg(0)),
                                         formatValue(r.value, r.kind));
            return;
        }
        case Verb::ExpectPosition: {
            eng::GameObject& o = resolveObject(w, c.arg(0));
            double x = 0, y = 0, z = 0;
            // The results of parseNumber are ignored because the parser has already checked these
            // three arguments as numbers.
            parseNumber(c.arg(1), x);
            parseNumber(c.arg(2), y);
            parseNumber(c.arg(3), z);
            const eng::Vec3 want(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
            const eng::Vec3 got = o.transform().position();
            // The tolerance bounds the straight-line distance, not each axis: being off by 3 on x
            // and 4 on y counts as 5. A distance exactly equal to the tolerance still passes.
            if (eng::distance(got, want) > tolerance(c, 4, kPositionTolerance))
                throw ExpectationFailure(c.arg(0) + " at " + formatVec(want), formatVec(got));
            return;
        }
        case Verb::ExpectNear: {
            const eng::Vec3 got = resolveObject(w, c.arg(0)).transform().position();
            // The second path is the reference point: its position is reported as the expected
            // one, and the first object's position with the distance as the actual one.
            const eng::Vec3 want = resolveObject(w, c.arg(1)).transform().position();
            const double d = eng::distance(got, want);
            if (d > tolerance(c, 2, kPositionTolerance))
                throw ExpectationFailure(c.arg(0) + " near " + c.arg(1) + " " + formatVec(want),
                                         formatVec(got) + ", " + formatNumber(d) + " away");
            return;
        }
        case Verb::ExpectPref: expectPref(c); return;
        case Verb::ExpectPrefAbsent: {
            // Presence alone fails the line, whatever kind of value is stored.
            if (const auto v = e.prefs().read(c.arg(0)))
                throw ExpectationFailure("no preference " + quoteIfNeeded(c.arg(0)), formatPref(*v));
            return;
        }
        case Verb::ExpectTimescale: {
            double want = 0;
            parseNumber(c.arg(0), want);
            const float got = e.time().timeScale();
            // The engine holds a float and want is a double, so an exact comparison would fail for
            // a scale such as 0.1, which the two types round differently.
            if (std::fabs(got - want) > kFieldTolerance)
                throw ExpectationFailure("time scale " + c.arg(0), formatNumber(got));
            return;
        }
        case Verb::ExpectLog:
        case Verb::ExpectNoLog: {
            const eng::LogLine* hit = nullptr;
            // Stops at the first line that contains the text, matching case exactly; for expect
            // no-log that earliest line is the one quoted in the failure.
            for (const eng::LogLine& line : e.log().lines())
                if (line.text.find(c.arg(0)) != std::string::npos) { hit = &line; break; }
            if (c.verb == Verb::ExpectLog && !hit)
                throw ExpectationFailure("a log line containing " + quoted(c.arg(0)),
                                         "none among " + std::to_string(e.log().lines().size()) +
                                             " line(s) since the last log clear");
            if (c.verb == Verb::ExpectNoLog && hit)
                throw ExpectationFailure("no log line containing " + quoted(c.arg(0)),
                                         std::string(eng::toString(hit->kind)) + " " + quoted(hit->text));
            return;
        }
        case Verb::ExpectHost:
        case Verb::ExpectNoHost: expectHost(c); return;
        case Verb::ExpectSound: {
            eng::GameObject& o = resolveObject(w, c.arg(0));
            const std::vector<eng::AudioSource*> sources = o.getComponents<eng::AudioSource>();
            if (sources.empty()) throw ScenarioError("\"" + c.arg(0) + "\" has no AudioSource");
            std::string playing;
            // A clip may be named by its name or by its path; both must match in full.
            const auto named = [&c](const eng::ClipRef& clip) { return clip->name == c.arg(1) || clip->path == c.arg(1); };
            for (eng::AudioSource* s : sources) {
                // One-shots are looked at before the source's current clip. Any match on any
                // source of the object ends the check; the rest are collected in playing for the
                // failure message.
                for (const eng::ClipRef& shot : s->oneShotsStarted()) {
                    if (named(shot)) return;
                    playing += (playing.empty() ? "" : ", ") + shot->name + " (one-shot)";
                }
                const eng::ClipRef clip = s->playingClip();
                // named dereferences the clip, so a source that plays nothing has to be skipped
                // first.
                if (!clip) continue;
                if (named(clip)) return;
                playing += (playing.empty() ? "" : ", ") + clip->name;
            }
            throw ExpectationFailure(c.arg(0) + " playing " + c.arg(1),
                                     playing.empty() ? "silence" : "playing " + playing);
        }
        case Verb::ExpectQuit: {
            const bool got = e.app().quitRequested();
            if (got != flag(c, 0)) throw ExpectationFailure("quit " + c.arg(0), boolText(got));
            return;
        }
        // Reached by a verb that has a row in the parser's table but no case in runLine or here.
        default: throw ScenarioError("\"" + c.name + "\" is not handled");
    }
}

// Both the stored kind and the value must agree: a preference stored as int 3 does not satisfy
// float 3.
void ScenarioRun::expectPref(const Command& c) {
    const eng::Prefs& prefs = engine_->prefs();
    const std::string& kind = c.arg(0);
    const std::string& key = c.arg(1);
    // The parser admits only int, float and string, so the last branch can only mean string.
    const eng::FieldKind fieldKind = kind == "int"     ? eng::FieldKind::Int
                                     : kind == "float" ? eng::FieldKind::Float
                                                       : eng::FieldKind::String;
    const std::string expected = "preference " + quoteIfNeeded(key) + " = " + kind + " " + quoteIfNeeded(c.arg(2));
    const std::optional<eng::PrefValue> got = prefs.read(key);
    // Validates the expected value even when the key is absent.
    parseValue(c.args[2], fieldKind);
    if (!got) throw ExpectationFailure(expected, "absent");
    eng::Value actual;
    // Each branch needs the stored type and the named kind to agree; a mismatch falls through to
    // the failure, which shows what is stored.
    if (const int* i = std::get_if<int>(&*got); i && kind == "int") actual = *i;
    else if (const float* f = std::get_if<float>(&*got); f && kind == "float") actual = *f;
    else if (const std::string* s = std::get_if<std::string>(&*got); s && kind == "string") actual = *s;
    else throw ExpectationFailure(expected, formatPref(*got));
    // Rebuilt as a quoted token so that a bare null in the script is compared as the string "null"
    // and not as an absent value.
    const Token want{c.arg(2), true};
    if (!valueMatches(actual, fieldKind, want, kFieldTolerance)) throw ExpectationFailure(expected, formatPref(*got));
}

// Looks for a recorded call of the method whose leading arguments equal the given ones; further
// recorded arguments are ignored. Expecting Show a is met by Show a b, but not by Show b a or by
// Show alone. Without a host the list of calls is empty.
void ScenarioRun::expectHost(const Command& c) {
    const std::string& method = c.arg(0);
    const std::vector<eng::HostCall> calls = host_ ? host_->recordedCalls() : std::vector<eng::HostCall>{};
    auto describe = [](const eng::HostCall& call) {
        std::string out = call.method;
        for (const std::string& a : call.args) out += " " + quoteIfNeeded(a);
        return out;
    };
    std::vector<std::string> want;
    for (std::size_t i = 1; i < c.args.size(); ++i) want.push_back(c.arg(i));
    // Gathered only for the failure message: calls of the right method with other arguments, and
    // the names of other methods, repeated once per call.
    std::string sameMethod, others;
    for (const eng::HostCall& call : calls) {
        if (call.method != method) {
            others += (others.empty() ? "" : ", ") + call.method;
            continue;
        }
        // A call with fewer arguments than wanted is ruled out here, which also keeps the loop
        // from indexing past call.args.
        bool prefix = call.args.size() >= want.size();
        for (std::size_t i = 0; prefix && i < want.size(); ++i) prefix = call.args[i] == want[i];
        // Comes before the prefix test, since expect no-host names just a method and any call of
        // it fails the line.
        if (c.verb == Verb::ExpectNoHost) throw ExpectationFailure("no host call of " + method, describe(call));
        if (prefix) return;
        sameMethod += (sameMethod.empty() ? "" : "; ") + describe(call);
    }
    // Also reached when there is no host, so expect no-host passes on desktop.
    if (c.verb == Verb::ExpectNoHost) return;
    std::string expected = "a host call " + method;
    for (const std::string& a : want) expected += " " + quoteIfNeeded(a);
    // The most telling reason goes first: no host at all, then the same method with other
    // arguments, then other methods or nothing.
    if (!host_) throw ExpectationFailure(expected, "no host (the platform is desktop)");
    if (!sameMethod.empty()) throw ExpectationFailure(expected, sameMethod);
    throw ExpectationFailure(expected, others.empty() ? "no host calls since the last log clear"
                                                      : "calls of " + others + " only");
}

}  // namespace scenario
