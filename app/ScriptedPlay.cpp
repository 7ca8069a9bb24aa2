/*
 * Drives a play script against the host frame by frame and sums the run up in a
 * ScriptedPlayResult. Each turn of the loop in Run lets the runner deliver its commands, steps the
 * host and then has ProgressWatch look at the game, so the watch sees what the commands and the
 * frame left behind. The watch learns of the closed loading screen and of lost focus through
 * callbacks, and polls for the login, the board, the score and the balances. A quit request, a
 * stop signal or the runner leaving Running ends the loop, and the error text depends on which it
 * was.
 */
#include "ScriptedPlay.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "app/terminal/StopSignals.h"
#include "engine/log/Log.h"
#include "engine/scene/Host.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/net/LoginStatus.h"
#include "game/board/GamePlayWorld.h"
#include "game/board/GameUiSystem.h"
#include "game/features/cashout/GpCardCtrl.h"
#include "game/net/WSNetMgr.h"
#include "game/shell/play/PlayScript.h"
#include "game/shell/play/PlayView.h"
#include "game/shell/play/ScriptRunner.h"

namespace app::ScriptedPlay {

namespace {

constexpr const char* TAG = "[ScriptedPlay] ";

// The picture without its empty rows at the bottom (nothing but the band's separator).
void PrintPicture(std::ostream& out, const std::vector<std::string>& picture) {
    // Counts back from the end past rows made up of spaces and '|' only; blank rows between filled
    // ones stay. With 36 rows and the last filled one at index 20, rows stops at 21 and rows 0 to
    // 20 are printed.
    size_t rows = picture.size();
    while (rows > 0 && picture[rows - 1].find_first_not_of(" |") == std::string::npos) --rows;
    for (size_t row = 0; row < rows; ++row) out << picture[row] << '\n';
    out.flush();
}
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Frames back to back after the login: a short real pause each lets the
// socket's thread hand over the answers to what the game sends meanwhile.
constexpr auto kFramePause = std::chrono::microseconds(200);
// Before the login the virtual clock keeps to the real one: a millisecond per
// frame, each followed by a millisecond of real time.
constexpr float kLoginFrameSeconds = 0.001f;
constexpr auto kLoginPause = std::chrono::microseconds(1000);

// What the run has seen of the game, frame by frame.
class ProgressWatch {
public:
    // Both callbacks only note events sent while the watch exists, so it has to be built before
    // the first frame of the run.
    ProgressWatch()
        : closeLoading_(ZendricCore::AppDispatcher::Callback([this](const ZendricCore::Payload&) { shown_ = true; })),
          appEvents_(engine::Host::Current().AddAppEventCallback([this](engine::AppEvent event) {
              if (event == engine::AppEvent::Paused || event == engine::AppEvent::FocusLost) left_ = true;
          })) {
        ZendricCore::AppDispatcher::Instance().AddListener(ZendricCore::AppMsg::CloseLoading, closeLoading_);
    }
    ~ProgressWatch() {
        ZendricCore::AppDispatcher::Instance().RemoveListener(ZendricCore::AppMsg::CloseLoading, closeLoading_);
        engine::Host::Current().RemoveCallback(appEvents_);
    }
    // The registered callbacks point at this very object, and a copy's destructor would take back
    // the same registrations a second time.
    ProgressWatch(const ProgressWatch&) = delete;
    ProgressWatch& operator=(const ProgressWatch&) = delete;

    bool loggedIn() const { return loggedIn_; }

    // The flags only ever go from false to true, so a step once reached still counts after the
    // game has moved on. The login is looked at before the early return because it can succeed
    // while there is no board yet.
    void Observe() {
        if (!loggedIn_ && ProjectApp::WSNetMgr::HasInstance() &&
            ProjectApp::WSNetMgr::Instance().loginStatus() == ZendricCore::LoginStatus::LoginSuccess) {
            loggedIn_ = true;
        }
        ProjectApp::GamePlayWorld* world = ProjectApp::PlayView::CurrentWorld();
        if (!world || !world->gameUiSys) return;
        const int score = world->gameUiSys->Score();
        const ProjectApp::GpCardCtrl* cards = ProjectApp::GpCardCtrl::Instance();
        // The coins and the cash-style balances the rewards credit.
        const Balances coins = cards ? Balances{cards->GetGold(), cards->GetMainReward(), cards->GetAmazon()}
                                     : Balances{};
        // The first sight of a board only stores the values to compare with, and a later board
        // does not replace them.
        if (!entered_) {
            entered_ = true;
            firstScore_ = score;
            firstCoins_ = coins;
            return;
        }
        // Kept once true: a score of 0 at first, then 50, then 0 again still counts as changed.
        scoreChanged_ = scoreChanged_ || score != firstScore_;
        coinsChanged_ = coinsChanged_ || coins != firstCoins_;
    }

    // The moves and the script's end are known to the runner, not to the watch, so the caller
    // passes them in. An empty list means that every step was reached.
    std::vector<std::string> Missing(int moves, bool finished) const {
        std::vector<std::string> missing;
        if (!shown_) missing.emplace_back("boot (the game was never shown)");
        if (!loggedIn_) missing.emplace_back("login");
        if (!entered_) missing.emplace_back("the board entered");
        if (moves == 0) missing.emplace_back("moves made");
        if (!coinsChanged_) missing.emplace_back("coins changed");
        if (!scoreChanged_) missing.emplace_back("score changed");
        if (!left_) missing.emplace_back("left (the application never went to the background)");
        if (!finished) missing.emplace_back("quit at the script's end");
        return missing;
    }

private:
    bool shown_ = false;
    bool loggedIn_ = false;
    bool entered_ = false;
    bool left_ = false;
    bool scoreChanged_ = false;
    bool coinsChanged_ = false;
    struct Balances {
        int64_t gold = 0;
        double mainReward = 0;
        int64_t giftCards = 0;
        // Compares all three balances, so a change in any one of them is enough.
        friend bool operator==(const Balances&, const Balances&) = default;
    };
    int firstScore_ = 0;
    Balances firstCoins_;
    ZendricCore::AppDispatcher::Callback closeLoading_;
    int appEvents_;
};

}  // namespace

ScriptedPlayResult Run(engine::Host& host, ProjectApp::PlayScript script, const ScriptedPlayOptions& options,
                       std::ostream& out) {
    ScriptedPlayResult result;
    std::ofstream trace;
    // Opened before the runner exists, so an unwritable path ends the call with no frame run. An
    // existing file is emptied.
    if (options.traceFile) {
        trace.open(*options.traceFile, std::ios::binary | std::ios::trunc);
        if (!trace) {
            result.error = "cannot write the trace file " + options.traceFile->string();
            return result;
        }
    }
    ProjectApp::ScriptRunOptions runOptions;
    runOptions.viewColumns = options.viewColumns;
    runOptions.traceSeed = options.rulesSeed;
    runOptions.viewRows = options.viewRows;
    if (trace.is_open()) {
        // Holds trace by reference; trace is declared before the runner and so outlives it.
        runOptions.traceLine = [&trace](std::string_view line) { trace << line << '\n'; };
    }
    if (options.printViews) {
        runOptions.view = [&out, &host](const std::vector<std::string>& picture) {
            out << "--- view at " << host.time().time << " s\n";
            PrintPicture(out, picture);
        };
    }

    ProgressWatch progress;
    ProjectApp::ScriptRunner runner(host, std::move(script), std::move(runOptions));
    auto state = ProjectApp::ScriptRunner::State::Running;
    // Ctrl-C (caught by the caller's StopSignals) ends the run here, so that
    // it quits as at its end and a scratch data folder is removed.
    bool interrupted = false;
    while (!host.quitRequested()) {
        if (StopSignals::Signalled()) {
            interrupted = true;
            break;
        }
        // When this answer is not Running the loop ends before the step, so no frame is run or
        // counted for it.
        state = runner.Update();
        if (state != ProjectApp::ScriptRunner::State::Running) break;
        // Read once before the step, so that a frame and its pause keep the same pace; a login
        // seen by Observe below takes effect from the next turn. After it, 60 frames make one
        // virtual second and sleep only about 12 ms in all.
        const bool loggedIn = progress.loggedIn();
        host.Step(loggedIn ? kFrameSeconds : kLoginFrameSeconds);
        ++result.frames;
        progress.Observe();
        std::this_thread::sleep_for(loggedIn ? kFramePause : kLoginPause);
    }
    // The last Update may have acted on the game after the loop's last look, so look once more.
    progress.Observe();
    result.moves = runner.movesMade();
    // If the host quits during a step, state still holds Running: finished stays false and the
    // error below says that the client quit early.
    result.finished = state == ProjectApp::ScriptRunner::State::Finished;
    if (state == ProjectApp::ScriptRunner::State::Failed) {
        result.error = runner.error();
        // What the screen showed when the run stopped, to see why.
        if (options.printViews) {
            out << "--- view where the run stopped, at " << host.time().time << " s\n";
            PrintPicture(out, ProjectApp::PlayView::Picture(options.viewColumns, options.viewRows));
        }
    } else if (interrupted) {
        result.error = "interrupted before the script's end";
    } else if (!result.finished) {
        result.error = "the client quit before the script's end";
    }
    if (options.progress == ProgressCheck::Required) result.missing = progress.Missing(result.moves, result.finished);
    if (!progress.loggedIn() && ProjectApp::WSNetMgr::HasInstance())
        result.connectionProblem = ProjectApp::WSNetMgr::Instance().UnreachableText();
    if (!result.error.empty()) engine::EngineLog::Error(std::string(TAG) + result.error);
    return result;
}

}  // namespace app::ScriptedPlay
