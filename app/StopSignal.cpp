/*
 * Turns SIGINT and SIGTERM into a flag to be polled; the handler only sets it, as little else is
 * allowed there.
 */
#include "StopSignal.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void onStopSignal(int) { gStop = 1; }

}  // namespace

StopSignal::StopSignal() {
    gStop = 0;
    previousInt_ = std::signal(SIGINT, onStopSignal);
    previousTerm_ = std::signal(SIGTERM, onStopSignal);
}

StopSignal::~StopSignal() {
    std::signal(SIGINT, previousInt_);
    std::signal(SIGTERM, previousTerm_);
}

bool StopSignal::requested() const { return gStop != 0; }
