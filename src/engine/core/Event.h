#pragma once
// An ordered list of listeners. Listeners wired by a scene are persistent; listeners added by
// code are runtime ones. Persistent listeners run first, then runtime ones, each in the order
// they were added. removeAllListeners removes the runtime listeners only.

#include <functional>
#include <vector>

namespace eng {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener fn) { runtime_.push_back(std::move(fn)); }
    void addPersistentListener(Listener fn) { persistent_.push_back(std::move(fn)); }
    void removeAllListeners() { runtime_.clear(); }
    void clearPersistent() { persistent_.clear(); }

    std::size_t runtimeCount() const { return runtime_.size(); }
    std::size_t persistentCount() const { return persistent_.size(); }

    // Listeners added or removed while the event runs take effect at its next invoke.
    void invoke(Args... args) const {
        const auto persistent = persistent_;
        const auto runtime = runtime_;
        for (const auto& fn : persistent) if (fn) fn(args...);
        for (const auto& fn : runtime) if (fn) fn(args...);
    }

private:
    std::vector<Listener> persistent_;
    std::vector<Listener> runtime_;
};

}  // namespace eng
