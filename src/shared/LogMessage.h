#pragma once
// One entry of the log console: its display text ("[HH:mm:ss] " then the coloured line and
// stack trace) and how many times that line was logged.

#include <string>

struct LogMessage {
    std::string Message;
    int Count = 1;
};
