#pragma once
// A board world on the virtual clock, as the game builds it, with the local
// save data it reads, for the replay and tracer tests. NewWorld replaces the
// world by a freshly built one.

#include <memory>

#include "support/FrameworkTest.h"

namespace ZendricCore {
class AssetLoader;
}

namespace ProjectApp {
class GamePlayWorld;
class KVLocalDataCtrl;
}  // namespace ProjectApp

namespace replaytest {

class ReplayWorld : public qxtest::FrameworkTest {
protected:
    ReplayWorld();
    ~ReplayWorld() override;

    void NewWorld();
    void DropWorld();
    // Loads a Combo table whose sequences aim at combos of 2 or 4, so that
    // refills build assisted groups. The packaged data folder becomes a copy
    // of the build's, beside the client configuration file it needs.
    void LoadComboTable();

    std::unique_ptr<ZendricCore::AssetLoader> loader;
    std::shared_ptr<ProjectApp::KVLocalDataCtrl> localData;
    engine::SceneObject* root = nullptr;
    ProjectApp::GamePlayWorld* world = nullptr;
};

}  // namespace replaytest
