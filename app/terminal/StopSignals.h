#pragma once
// SIGINT and SIGTERM turned into a flag for as long as a StopSignals lives,
// so that a run loop can end its way (the terminal given back, a scratch
// folder removed, the host quit) instead of the process dying where it stood.
// The handlers that were there before come back when it is destroyed. One at
// a time; the flag starts cleared. Main thread only (the handler itself only
// sets the flag).

#include <csignal>

namespace app {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether SIGINT or SIGTERM has come since construction.
    static bool Signalled();

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

}  // namespace app
