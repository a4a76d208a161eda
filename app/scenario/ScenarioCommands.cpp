/*
 * Carries out one parsed scenario line. runLine takes config lines only while engine_ is still
 * null and gives them to configure; for other lines it obtains the engine and either acts on the
 * game in its switch or passes the verb on to expect. It reads arguments on the understanding that
 * the parser has already checked their number and form. call is the longest action: it runs an
 * operation of a class by name and leaves the outcome in lastResult_, where a later expect result
 * line looks for it.
 */
#include "scenario/ScenarioRun.h"

namespace scenario {

void ScenarioRun::runLine(const Command& c) {
    if (c.isConfig()) {
        if (engine_)
            throw ScenarioError("config must come before start and every other line that runs the game");
        configure(c);
        return;
    }
    eng::Engine& e = engine();
    switch (c.verb) {
        case Verb::Start:
            if (started_) throw ScenarioError("the game has already started");
            // Set before boot, so a start whose boot throws still counts and a second start is
            // refused.
            started_ = true;
            boot(e);
            frames(1);
            return;
        case Verb::Open:
            if (!e.scenes().has(c.arg(0))) throw ScenarioError("no scene \"" + c.arg(0) + "\"");
            e.scenes().loadScene(c.arg(0));
            frames(1);
            return;
        case Verb::Frames: {
            long long n = 0;
            // The return value can be ignored: checkArg has already refused anything but a whole
            // number of at least 0.
            parseInteger(c.arg(0), n);
            frames(n);
            return;
        }
        case Verb::Wait: waitGameTime(seconds(c, 0)); return;
        case Verb::Real: {
            const double s = seconds(c, 0);
            // Whole frames only, rounded up: 0.25 s at a frameDt of 0.1 runs three. The 1e-9
            // absorbs rounding in the sum: ten double additions of 0.1 end just below 1, and
            // without it a wait of 1 s would run an eleventh frame.
            for (double elapsed = 0; elapsed + 1e-9 < s; elapsed += options_.frameDt) frames(1);
            return;
        }
        case Verb::Click: button(c, "click").click(); return;
        case Verb::Press: button(c, "press").pointerDown(); return;
        // A finger lifts wherever it is: a button hidden while held still hears its release.
        case Verb::Release: heldButton(c).pointerUp(true); return;
        case Verb::KeyDown:
        case Verb::KeyUp:
            // The dereference relies on checkArg having refused names that keyFromName does not
            // know.
            e.input().queueKey(*eng::keyFromName(c.arg(0)), c.verb == Verb::KeyDown);
            return;
        case Verb::Message: {
            // An omitted argument becomes nullopt, which differs from an empty one written in
            // quotes.
            const auto arg = c.has(2) ? std::optional<std::string>(c.arg(2)) : std::nullopt;
            if (host_) host_->sendMessage(e.host(), c.arg(0), c.arg(1), arg);
            else e.host().sendMessage(c.arg(0), c.arg(1), arg);
            return;
        }
        case Verb::Call: call(c); return;
        case Verb::Set: set(c); return;
        case Verb::Teleport: teleport(c); return;
        case Verb::PrefSet: prefSet(c); return;
        case Verb::PrefDelete:
            e.prefs().deleteKey(c.arg(0));
            requireSaved(e.prefs(), "the erase of " + quoted(c.arg(0)));
            return;
        case Verb::PrefDeleteAll:
            e.prefs().deleteAll();
            requireSaved(e.prefs(), "the erase of every key");
            return;
        case Verb::LogClear:
            // Log lines, host calls and started one-shots go together, so the expectations that
            // search them see what came after the clear.
            e.log().clearLines();
            if (host_) host_->clearCalls();
            for (eng::AudioSource* s : e.world().findObjectsOfType<eng::AudioSource>(true)) s->forgetOneShots();
            return;
        case Verb::Dump:
            if (c.has(0)) dumpObject(resolveObject(e.world(), c.arg(0)), out_);
            else dumpWorld(e, out_);
            out_.flush();
            return;
        default: expect(c); return;
    }
}

// A wrong argument count or value throws before lastResult_ is touched, so the previous result
// stays. An exception inside the operation does not fail this line; it is stored as the result's
// error.
void ScenarioRun::call(const Command& c) {
    eng::World& w = world();
    const MemberName name = parseMemberName(c.arg(0));
    const BoundOperation op = bindOperation(w, name);
    const std::vector<eng::FieldKind>& kinds = op.operation->args;
    // args[0] is the Class.operation name, which the parser requires, so the subtraction cannot
    // wrap below zero.
    const std::size_t given = c.args.size() - 1;
    if (given != kinds.size()) {
        std::string list;
        for (eng::FieldKind k : kinds) list += (list.empty() ? "" : ", ") + std::string(eng::toString(k));
        throw ScenarioError(name.written + " takes " + std::to_string(kinds.size()) + " argument(s)" +
                            (list.empty() ? "" : " (" + list + ")") + ", got " + std::to_string(given));
    }
    std::vector<eng::Value> args;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const eng::FieldKind k = kinds[i];
        if (k != eng::FieldKind::Bool && k != eng::FieldKind::Int && k != eng::FieldKind::Float &&
            k != eng::FieldKind::String && k != eng::FieldKind::Enum)
            throw ScenarioError(name.written + " takes a " + eng::toString(k) +
                                " argument, which a scenario cannot pass");
        try {
            args.push_back(parseValue(c.args[i + 1], k));
        } catch (const ScenarioError& e) {
            throw ScenarioError("argument " + std::to_string(i + 1) + " of " + name.written + ": " + e.what());
        }
    }
    CallResult result;
    result.operation = name.className + "." + name.member;
    result.kind = op.operation->result;
    // As a scene binding would run it: an exception is logged and the game goes on.
    auto run = [&] { result.value = op.operation->call(op.owner, args); };
    try {
        // With an owner, guard reports a throw by returning false; without one, the exception
        // reaches the catch below, which logs it.
        if (op.owner) {
            if (!w.guard(*op.owner, name.member.c_str(), run)) result.error = "it threw";
        } else {
            run();
        }
    } catch (const std::exception& e) {
        engine_->log().exception("Exception in " + result.operation + ": " + e.what(), result.operation);
        result.error = e.what();
    }
    if (result.error) {
        const auto& lines = engine_->log().lines();
        // Replaces the placeholder "it threw" with the newest log line, taken to be the one logged
        // for this exception; the placeholder stays if the log is empty.
        if (op.owner && !lines.empty()) result.error = lines.back().text;
    } else if (result.kind != eng::FieldKind::None) {
        out_ << fileName_ << ":" << c.line << ": " << result.operation << " returned "
             << formatValue(result.value, result.kind) << std::endl;
    }
    lastResult_ = std::move(result);
}

}  // namespace scenario
