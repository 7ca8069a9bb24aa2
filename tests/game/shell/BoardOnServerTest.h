#pragma once
// The whole game on the development peer with the reward economy on, in a
// development build, entered as a player enters it: logged in, the board
// shown and the day's tutorial (or the continue prompt) put away. Play runs
// a play script frame by frame, as the client does, to its end or a bound of
// virtual frames, and keeps its error.

#include <gtest/gtest.h>

#include <string>

#include "PeerShellTest.h"
#include "framework/core/AppRoots.h"
#include "game/board/GamePlayWorld.h"
#include "game/shell/play/PlayScript.h"
#include "game/shell/play/ScriptRunner.h"
#include "platform/BuildType.h"

namespace qxtest {

class BoardOnServerTest : public PeerShellTest {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kFrameLimit = 60 * 600;

    BoardOnServerTest() {
        buildType = ZendricPlugin::BuildType::Debug;
        serverOptions = {"--gifts-on"};
    }

    void Enter() {
        StartGame(true);
        ASSERT_TRUE(Pump([&] { return shown; })) << "the game was not shown";
        engine::SceneObject* root = ZendricCore::AppRoots::Get(ZendricCore::AppRoots::GamePlayName);
        ASSERT_TRUE(root && root->GetComponent<ProjectApp::GamePlayWorld>())
            << "the game start enters the board";
        Advance(2.0f);
        // The day's tutorial and the sign-in a new day opens are closed, as a player closes them.
        ASSERT_EQ(Play("tap-if-shown Highest/TutorialUI/btn_close\nwait 1\ntap-if-shown FullScreen/SignInUI/btn_close\n"
                       "tap-button-if-shown \"YES\"\nwait 1\n"),
                  ProjectApp::ScriptRunner::State::Finished)
            << error;
    }

    ProjectApp::ScriptRunner::State Play(const std::string& text) {
        const ProjectApp::ScriptParseResult parsed = ProjectApp::PlayScripts::ParseScript(text);
        EXPECT_FALSE(parsed.error) << parsed.error->Text();
        ProjectApp::ScriptRunner runner(*host, parsed.script, ProjectApp::ScriptRunOptions{});
        for (int frame = 0;
             frame < kFrameLimit && runner.Update() == ProjectApp::ScriptRunner::State::Running; ++frame)
            Frame(kFrameSeconds);
        error = runner.error();
        return runner.state();
    }

    std::string error;
};

}  // namespace qxtest
