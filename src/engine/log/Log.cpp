/*
 * Stores log lines in a bounded list, optionally echoes them, and passes them to listeners, in
 * that order. A line is therefore already kept and searchable when a listener receives it.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {

const char* toString(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return "info";
        case LogKind::Warning: return "warning";
        case LogKind::Error: return "error";
        case LogKind::Assert: return "assert";
        case LogKind::Exception: return "exception";
    }
    return "info";
}

void Log::write(const std::string& text, const std::string& stackTrace, LogKind kind) {
    // At 200000 lines the oldest 100000 go in one erase, so the cost of shifting the rest is not
    // paid on every write. Positions in lines() shift when this happens.
    if (lines_.size() >= kMaxKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxKeptLines / 2);
    lines_.push_back({text, stackTrace, kind});
    if (echo_) {
        if (kind == LogKind::Info) std::fprintf(stderr, "%s\n", text.c_str());
        else std::fprintf(stderr, "[%s] %s%s%s\n", toString(kind), text.c_str(),
                          stackTrace.empty() ? "" : " | ", stackTrace.c_str());
    }
    // A listener that logs would recurse without end; its own lines are kept but not re-sent.
    if (inListener_) return;
    inListener_ = true;
    // The copy lets a listener add or remove listeners during the loop. One removed meanwhile
    // still gets this line; one added waits for the next.
    const auto listeners = listeners_;
    for (const auto& [id, fn] : listeners) {
        // A throwing listener must not keep the line from the others or leave inListener_ set,
        // which would silence later lines.
        try { fn(text, stackTrace, kind); } catch (...) {}
    }
    inListener_ = false;
}

int Log::addListener(Listener fn) {
    listeners_.emplace_back(nextListenerId_, std::move(fn));
    return nextListenerId_++;
}

void Log::removeListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const auto& p) { return p.first == id; }),
                     listeners_.end());
}

bool Log::contains(const std::string& fragment) const {
    // Searches the text of kept lines, not their stack traces; an empty fragment matches as soon
    // as one line is kept.
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace eng
