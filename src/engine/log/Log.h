#pragma once
// The engine's log: information, warning, error, assert and exception lines. Listeners receive
// each line's text, stack trace and kind; the log also keeps the lines since the last clear,
// for checks.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace eng {

enum class LogKind { Info = 0, Warning = 1, Error = 2, Assert = 3, Exception = 4 };

const char* toString(LogKind kind);

struct LogLine {
    std::string text;
    std::string stackTrace;
    LogKind kind;
};

class Log {
public:
    using Listener = std::function<void(const std::string& text, const std::string& stackTrace, LogKind kind)>;

    void info(const std::string& text) { write(text, "", LogKind::Info); }
    void warning(const std::string& text) { write(text, "", LogKind::Warning); }
    void error(const std::string& text) { write(text, "", LogKind::Error); }
    void assertion(const std::string& text) { write(text, "", LogKind::Assert); }
    void exception(const std::string& text, const std::string& where) { write(text, where, LogKind::Exception); }
    void write(const std::string& text, const std::string& stackTrace, LogKind kind);

    // Returns an id for removeListener.
    int addListener(Listener fn);
    void removeListener(int id);
    std::size_t listenerCount() const { return listeners_.size(); }

    // Lines also go to standard error when echo is on (normal runs; off in tests).
    void setEcho(bool on) { echo_ = on; }

    const std::vector<LogLine>& lines() const { return lines_; }
    void clearLines() { lines_.clear(); }
    bool contains(const std::string& fragment) const;

private:
    static constexpr std::size_t kMaxKeptLines = 200000;
    std::vector<LogLine> lines_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListenerId_ = 1;
    bool echo_ = false;
    bool inListener_ = false;
};

}  // namespace eng
