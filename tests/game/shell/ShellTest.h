#pragma once
// A framework test that starts the game as the engine does: the launch scene's
// first call, with MainLauncher's once-per-process guard cleared before and after.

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
