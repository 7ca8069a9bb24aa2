/*
 * Keeps one board world per fixture and replaces it on request, while the asset loader and the
 * local save data live as long as the fixture. The save data is initialised before the first world
 * is built, and NewWorld drops the old world before it adds the next. LoadComboTable works through
 * the config manager's singleton, so its table stays in force across a later NewWorld.
 */
#include "ReplayWorld.h"

#include <filesystem>

#include "framework/assets/AssetLoader.h"
#include "framework/config/ConfigMgr.h"
#include "framework/core/AppSetting.h"
#include "game/board/GamePlayWorld.h"
#include "game/data/ComboVOModel.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "support/ConfigFiles.h"

namespace replaytest {

ReplayWorld::ReplayWorld() : loader(std::make_unique<ZendricCore::AssetLoader>()) {
    localData = std::make_shared<ProjectApp::KVLocalDataCtrl>();
    localData->Init();
    NewWorld();
}

ReplayWorld::~ReplayWorld() {
    // The world goes first, while the services its systems use still run.
    DropWorld();
    if (localData) localData->Dispose();
}

void ReplayWorld::NewWorld() {
    DropWorld();
    root = host->CreateObject("[GamePlay]");
    world = root->AddComponent<ProjectApp::GamePlayWorld>();
    world->assetLoader = loader.get();
}

void ReplayWorld::DropWorld() {
    // A root already destroyed is skipped, but both pointers are cleared either way, so this may
    // be called with no world.
    if (root && root->alive()) host->Destroy(root);
    root = nullptr;
    world = nullptr;
    Frame();
}

void ReplayWorld::LoadComboTable() {
    constexpr const char* kVersion = "20220507150813";
    const std::filesystem::path packaged = temp.path() / "packaged";
    // Must come before packagedDataPath is redirected below, since it reads the source from there.
    // That also limits this to one call per fixture: a second would copy the folder onto itself,
    // which std::filesystem::copy reports by throwing.
    std::filesystem::copy(host->app().packagedDataPath, packaged, std::filesystem::copy_options::recursive);
    qxtest::WriteClientConfig(
        packaged, kVersion,
        R"({"Combo":[{"id":0,"weights":[0]},{"id":2,"weights":[50]},{"id":4,"weights":[50]}]})");
    host->app().packagedDataPath = packaged;
    ZendricCore::AppSetting::ClientConfigVersion = kVersion;
    // No downloaded settings file exists here: the built-in client file stands in.
    ZendricCore::AppSetting::ConfigRollbackEnabled = true;
    auto& configs = ZendricCore::ConfigMgr::Instance();
    configs.RegisterConfig(ProjectApp::ComboVOModel::Instance().VOName(),
                           ProjectApp::ComboVOModel::InstancePtr());
    configs.ParseClientConfigs();
    // Three rows: ids 0, 2 and 4. A failed ASSERT leaves only this function, so the calling test
    // would still go on.
    ASSERT_EQ(ProjectApp::ComboVOModel::Instance().GetVOList().size(), 3u);
}

}  // namespace replaytest
