#pragma once
// A framework test that starts the game as the engine does: the launch scene's
// first call, with MainLauncher's once-per-process guard cleared before and after;
// a case may end the process and start the game again over the same storage.

#include <string>
#include <string_view>
#include <vector>

#include "game/shell/AppMain.h"
#include "game/shell/ProjectApplication.h"
#include "support/FrameworkTest.h"

namespace qxtest {

class ShellTest : public FrameworkTest {
protected:
    ShellTest() { ProjectApp::MainLauncher::Reset(); }
    ~ShellTest() override { ProjectApp::MainLauncher::Reset(); }

    ProjectApp::ProjectApplication* Start() {
        ProjectApp::MainLauncher::SceneMain();
        return ProjectApp::ProjectApplication::Instance();
    }

    // Ends the run as the phone ends the process (the quit notice, then
    // gone) and makes the next run's host over the same device storage.
    void EndProcess() {
        host->Quit();
        host->Step(0);
        host.reset();
        ResetFrameworkState();
        ProjectApp::MainLauncher::Reset();
        host = MakeHost();
    }

    // Info lines that start with the prefix, cut at their first ':' or line break.
    std::vector<std::string> InfosStartingWith(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const auto& l : log.Lines()) {
            if (l.type != engine::LogType::Info || !l.message.starts_with(prefix)) continue;
            out.push_back(l.message.substr(0, l.message.find_first_of(":\n")));
        }
        return out;
    }
};

}  // namespace qxtest
