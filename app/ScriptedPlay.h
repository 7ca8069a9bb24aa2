#pragma once
// A scripted run of the whole client: the play script's commands delivered by
// the script runner while the host runs on its virtual clock, the run trace
// written to a file and the text pictures of `view` printed, and, for the
// demo, the check that the game got through.
//
// Pacing: the virtual clock runs a frame of 1/60 s per step. Until the login
// has succeeded it follows the real clock (with short sleeps), because the
// login's time-outs are counted on the virtual clock while its bytes travel in
// real time; after it, frames run back to back with a short real pause each,
// so that the socket's own thread still gets its answers in, and a script of
// minutes runs in seconds.
//
// Progress (what the demo requires): the game was shown (the launch loading
// screen closed), the login succeeded, the board world was entered, moves
// were made, the score and the coin balance changed from what they were when
// the board was first seen (the coins, or the cash or gift-card balances the
// reward popups credit), the application left the foreground (Home) and
// the script reached its end. A run reports each missing step by name.
//
// While the caller holds an app::StopSignals, SIGINT or SIGTERM ends the run
// with the error "interrupted before the script's end", and the caller quits
// the host as after any run.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Host;
}

namespace ProjectApp {
struct PlayScript;
}

namespace app {

enum class ProgressCheck { None, Required };

struct ScriptedPlayOptions {
    std::optional<std::filesystem::path> traceFile;
    // The seed the board's rules were given (written in the trace's `start` lines); 0: none.
    uint32_t rulesSeed = 0;
    // Whether `view` commands print the picture (to `out`).
    bool printViews = false;
    // The picture's size for `view`.
    int viewColumns = 100;
    int viewRows = 36;
    ProgressCheck progress = ProgressCheck::None;
};

struct ScriptedPlayResult {
    bool finished = false;              // the script ran to its end
    std::string error;                  // why it stopped, when it did
    std::vector<std::string> missing;   // progress steps not reached (with ProgressCheck::Required)
    // Why the run never logged in, in the player's words, when the connection
    // knows ("cannot reach the game server at <address>"); empty otherwise.
    std::string connectionProblem;
    int frames = 0;
    int moves = 0;
};

namespace ScriptedPlay {

// Runs the script on the host (made with the virtual clock, the game started);
// progress lines and pictures go to `out`.
ScriptedPlayResult Run(engine::Host& host, ProjectApp::PlayScript script, const ScriptedPlayOptions& options,
                       std::ostream& out);

}  // namespace ScriptedPlay
}  // namespace app
