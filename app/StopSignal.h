#pragma once
// While one of these lives, SIGINT and SIGTERM ask the run to stop instead of ending the
// process; the previous handlers come back when it goes.

#include <csignal>

class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // True once either signal arrived.
    bool requested() const;

private:
    void (*previousInt_)(int);
    void (*previousTerm_)(int);
};
