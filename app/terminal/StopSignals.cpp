/*
 * Swaps in one handler for both signals, which records them in a file-wide flag because a handler
 * is given no object.
 */
#include "app/terminal/StopSignals.h"

namespace app {

namespace {

volatile std::sig_atomic_t stopSignalled = 0;

extern "C" void OnStopSignal(int) { stopSignalled = 1; }

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal arriving in between is kept.
    stopSignalled = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool StopSignals::Signalled() { return stopSignalled != 0; }

}  // namespace app
