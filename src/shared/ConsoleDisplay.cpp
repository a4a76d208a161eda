/*
 * Gathers the engine's log lines into a merged list and writes the top of it to an on-screen text.
 * The copy that claims the shared slot subscribes to the log; each line is then coloured, stamped
 * and added, and the text is refreshed if it can be seen. Opening the panel refreshes it as well,
 * to catch up on lines that came while it was closed.
 */
#include "shared/ConsoleDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "shared/SingleInstance.h"

eng::Ref<ConsoleDisplay> ConsoleDisplay::Instance;

namespace {
std::string wallClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return out;
}
}  // namespace

void ConsoleDisplay::awake() {
    if (!claimSingleInstance(Instance, *this)) return;
    eng::dontDestroyOnLoad(gameObject());
    // The listener holds a reference it can test, not a bare pointer, so a line logged after this
    // object is gone is ignored.
    eng::Ref<ConsoleDisplay> self(this);
    listenerId_ = eng::log().addListener([self](const std::string& text, const std::string& trace, eng::LogKind kind) {
        if (ConsoleDisplay* c = self.get()) c->HandleLog(text, trace, kind);
    });
}

void ConsoleDisplay::onDestroy() {
    // Zero means never subscribed, as for a copy that lost the claim.
    if (listenerId_ != 0) eng::log().removeListener(listenerId_);
    listenerId_ = 0;
}

[[gnu::hot]] void ConsoleDisplay::update() {
    if (eng::switches().developer && eng::input().getKeyDown(kToggleKey)) ToggleConsole();
}

void ConsoleDisplay::ToggleConsole() {
    if (!consolePanel) {
        eng::log().error("ConsoleDisplay: no console panel to show");
        return;
    }
    consolePanel->setActive(!consolePanel->activeSelf());
    // Must follow the activation, since the refresh returns early while the panel is inactive.
    if (consolePanel->activeSelf()) UpdateConsoleText();
}

std::string ConsoleDisplay::hexColor(eng::Color c) {
    auto channel = [](float v) {
        // nearbyint rounds a half to the even neighbour in the default rounding mode.
        return static_cast<int>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Eight hex digits and the terminator. The default detail colour, with alpha 0.5, gives 127.5,
    // rounded to 128: "0000FF80".
    char out[9];
    std::snprintf(out, sizeof out, "%02X%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    return out;
}

std::string ConsoleDisplay::detailedText(const std::string& logText, const std::string& stackTrace,
                                         eng::LogKind type) const {
    // Other kinds, warnings included, take the normal colour.
    const bool error = type == eng::LogKind::Error || type == eng::LogKind::Exception;
    return "<color=#" + hexColor(error ? errorColor : normalColor) + ">" + logText + "</color>\n\n<color=#" +
           hexColor(detailedColor) + ">" + stackTrace + "</color>";
}

void ConsoleDisplay::HandleLog(const std::string& logText, const std::string& stackTrace, eng::LogKind type) {
    logMessages.add(detailedText(logText, stackTrace, type), clock ? clock() : wallClock());
    UpdateConsoleText();
}

std::string ConsoleDisplay::entriesText(std::size_t limit) const {
    std::string out;
    std::size_t n = 0;
    for (const LogMessage& m : logMessages) {
        // Compared before counting, so a limit of 8 lets entries 0 to 7 through and a limit of 0
        // none.
        if (n++ == limit) break;
        out += m.Message;
        if (m.Count >= 2) out += " (" + std::to_string(m.Count) + "次)";
        out += "\n\n";
    }
    return out;
}

std::string ConsoleDisplay::fullText() const { return entriesText(logMessages.size()); }

void ConsoleDisplay::UpdateConsoleText() {
    // Nobody reads a closed console: its text is written when it opens.
    if (!consoleText || (consolePanel && !consolePanel->activeInHierarchy())) return;
    // A negative setting counts as 0; cast directly, it would become a huge limit and show every
    // entry.
    consoleText->text = entriesText(static_cast<std::size_t>(std::max(shownEntries, 0)));
}

void ConsoleDisplay::ClearConsole() {
    logMessages.clear();
    UpdateConsoleText();
}
