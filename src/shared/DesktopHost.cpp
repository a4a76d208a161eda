/*
 * Holds what the game has to tell the player as toasts and dialogs in one queue, and picks a first
 * run's language from the locales. The reward, privacy and service calls look up their localized
 * words and end in toast or dialog, which log and append; takeNotice hands the entries out from
 * the front, so both kinds keep their common order.
 */
#include "shared/DesktopHost.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "shared/LangKeys.h"
#include "shared/LocalizationManager.h"

namespace {
// Beyond this many waiting toasts the oldest go unseen: a burst of tips should not keep the
// screen busy for long after the moment has passed.
constexpr std::size_t kMostWaitingToasts = 3;

// The "C." prefix catches forms such as "C.UTF-8", which name no language any more than plain "C"
// does.
bool namesNoLanguage(const std::string& locale) { return locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0; }
}  // namespace

DesktopHost* DesktopHost::find() {
    return eng::Engine::hasCurrent() ? eng::Engine::current().findSubsystem<DesktopHost>() : nullptr;
}

DesktopHost& DesktopHost::install(std::vector<std::string> preferredLocales) {
    DesktopHost& host = eng::Engine::current().subsystem<DesktopHost>();
    host.locales = std::move(preferredLocales);
    return host;
}

std::string DesktopHost::firstRunLanguage() const {
    for (const std::string& locale : locales) {
        // Skipping goes on only to the first real language: {"C", "en_GB", "zh_CN"} gives English,
        // although Chinese follows.
        if (namesNoLanguage(locale)) continue;
        return locale.rfind("zh", 0) == 0 ? LocalizationManager::chinese : LocalizationManager::english;
    }
    return LocalizationManager::english;
}

void DesktopHost::toast(const std::string& message) {
    eng::log().info("Desktop toast: " + message);
    std::size_t waiting = 0;
    for (const Notice& n : notices_) waiting += n.kind == Notice::Kind::Toast;
    // With three toasts waiting, a fourth drops the oldest of them; dialogs are neither counted
    // nor dropped.
    if (waiting >= kMostWaitingToasts)
        for (auto it = notices_.begin(); it != notices_.end(); ++it)
            if (it->kind == Notice::Kind::Toast) {
                notices_.erase(it);
                // The erase has invalidated the iterator, so the loop must end here.
                break;
            }
    notices_.push_back({Notice::Kind::Toast, "", message});
}

void DesktopHost::dialog(const std::string& title, const std::string& message) {
    eng::log().info("Desktop dialog: " + title);
    notices_.push_back({Notice::Kind::Dialog, title, message});
}

std::optional<DesktopHost::Notice> DesktopHost::takeNotice() {
    if (notices_.empty()) return std::nullopt;
    Notice n = std::move(notices_.front());
    notices_.pop_front();
    return n;
}

void DesktopHost::rewardGranted() { toast(localizedText(LangKeys::desktopRewardGranted)); }

void DesktopHost::showPrivacy() {
    dialog(localizedText(LangKeys::desktopPrivacyTitle), localizedText(LangKeys::desktopPrivacyText));
}

void DesktopHost::showService(const std::string& address) {
    dialog(localizedText(LangKeys::desktopServiceTitle), address);
}

std::vector<std::string> environmentLocales() {
    std::vector<std::string> out;
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string rest = list;
        for (std::size_t start = 0; start <= rest.size();) {
            // Without a further colon, find gives npos and min cuts it to the size; start then
            // passes the size and ends the loop. "zh_CN::en" gives "zh_CN" and "en", as the empty
            // piece has end equal to start.
            const std::size_t end = std::min(rest.find(':', start), rest.size());
            if (end > start) out.push_back(rest.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) out.emplace_back(v);
    return out;
}
