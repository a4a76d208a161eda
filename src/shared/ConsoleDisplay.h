#pragma once
// The on-screen log console for developers: every line of the engine's log, coloured by kind
// with its stack trace, stamped with the wall-clock time, repeated lines merged into one entry
// with a count, the most repeated on top. One persistent copy per run; a later copy removes
// itself.
//
// The text shows the first `shownEntries` entries (what fits on the screen); every entry is
// kept until ClearConsole. In developer runs the toggle key opens and closes the panel.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "shared/LogMessageList.h"

namespace eng { class Text; }

class ConsoleDisplay : public eng::Behaviour {
public:
    static eng::Ref<ConsoleDisplay> Instance;
    // Honoured only in developer runs: players never open the console.
    static constexpr eng::Key kToggleKey = eng::Key::F12;

    eng::Ref<eng::Text> consoleText;
    eng::Color errorColor{1, 0, 0, 1};
    eng::Color normalColor{0, 1, 0, 1};
    eng::Color detailedColor{0, 0, 1, 0.5f};
    LogMessageList logMessages;
    // The panel that the toggle key shows and hides.
    eng::Ref<eng::GameObject> consolePanel;
    int shownEntries = 8;
    // "HH:mm:ss" of the local wall clock; tests set a clock of their own.
    std::function<std::string()> clock;

    void awake() override;
    void update() override;
    void onDestroy() override;

    void HandleLog(const std::string& logText, const std::string& stackTrace, eng::LogKind type);
    void UpdateConsoleText();
    void ClearConsole();
    void ToggleConsole();

    // The text of every entry, as the shown text would be without a limit.
    std::string fullText() const;
    // "RRGGBBAA": each channel clamped to 0..1, times 255, rounded half to even.
    static std::string hexColor(eng::Color c);
    // "<color=#..>text</color>\n\n<color=#..>stack trace</color>"
    std::string detailedText(const std::string& logText, const std::string& stackTrace, eng::LogKind type) const;

private:
    std::string entriesText(std::size_t limit) const;
    int listenerId_ = 0;
};
