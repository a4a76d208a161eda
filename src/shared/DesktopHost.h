#pragma once
// The desktop edition's host: what the host activity does on a phone, done by the game itself
// in a window. The bridge (Constant) hands it the operations that have something to carry out
// on a desktop: a tip becomes a toast, a host dialog and the privacy page become in-game
// dialogs, a rewarded video is granted at once with a short confirmation, exit quits. It also
// knows the system's preferred locales, which choose the language of a first run.
//
// It exists only in a run that plays as the released desktop game (the window run, or a
// scenario that asks for it); without it the bridge answers off Android as before.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"

namespace eng { class Engine; }

class DesktopHost : public eng::Subsystem {
public:
    explicit DesktopHost(eng::Engine&) {}

    // The desktop host of the current engine, or null.
    static DesktopHost* find();
    // Makes the current engine's desktop host with these locales and returns it.
    static DesktopHost& install(std::vector<std::string> preferredLocales);

    // The system's preferred locales, most preferred first, as the environment writes them
    // ("zh_CN.UTF-8", "en_GB", "C").
    std::vector<std::string> locales;
    // Chinese ("zh") when the first locale that names a language is Chinese, else English.
    std::string firstRunLanguage() const;

    struct Notice {
        enum class Kind { Toast, Dialog } kind = Kind::Toast;
        std::string title;
        std::string message;
    };
    // A short line over the screen that goes by itself.
    void toast(const std::string& message);
    // A dialog with a title, a text and a button that closes it.
    void dialog(const std::string& title, const std::string& message);
    // The oldest notice not yet shown (DesktopNotices takes them), or none.
    std::optional<Notice> takeNotice();
    bool hasNotice() const { return !notices_.empty(); }

    // The host operations that have something to do on a desktop, in the player's language.
    void rewardGranted();
    void showPrivacy();
    void showService(const std::string& address);

private:
    std::deque<Notice> notices_;
};

// The locales the system prefers, read from the environment as C programs do: LANGUAGE (a list
// separated by colons), then LC_ALL, LC_MESSAGES and LANG; unset or empty ones are skipped.
std::vector<std::string> environmentLocales();
