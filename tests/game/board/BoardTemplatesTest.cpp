// The game's templates come through the loader's caching load: the first
// load of a path reads and records it once, later loads are served from the
// shared cache, so neither the record nor the reads grow with play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Host.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/ResMgr.h"
#include "game/board/BoardTemplates.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::BoardTemplates::Instantiate;

constexpr const char* kStar = "Prefab/Effect/EliminateEffect_Star";
constexpr const char* kMissing = "Prefab/Effect/NoSuchTemplate";

using BoardTemplatesTest = qxtest::FrameworkTest;

TEST_F(BoardTemplatesTest, RepeatedLoadsOfATemplateAreServedFromTheSharedCacheAndRecordedOnce) {
    ZendricCore::AssetLoader loader;
    std::vector<engine::SceneObject*> made;
    for (int i = 0; i < 3; ++i) made.push_back(Instantiate(&loader, kStar, nullptr, "test"));
    for (engine::SceneObject* object : made) ASSERT_NE(object, nullptr);
    EXPECT_NE(made[0], made[1]);
    EXPECT_NE(made[1], made[2]);
    EXPECT_EQ(loader.loadedPaths(), std::vector<std::string>{kStar});
    EXPECT_TRUE(ZendricCore::ResMgr::Instance().HasCachedAsset(kStar));
    for (engine::SceneObject* object : made) host->Destroy(object);
}

TEST_F(BoardTemplatesTest, AMissingTemplateIsReadOnceAndEveryLoadGivesNullWithItsTag) {
    ZendricCore::AssetLoader loader;
    EXPECT_EQ(Instantiate(&loader, kMissing, nullptr, "first"), nullptr);
    EXPECT_EQ(Instantiate(&loader, kMissing, nullptr, "second"), nullptr);
    EXPECT_EQ(loader.loadedPaths(), std::vector<std::string>{kMissing});
    EXPECT_EQ(log.Count(engine::LogType::Error, "[first]template missing: Prefab/Effect/NoSuchTemplate"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[second]template missing: Prefab/Effect/NoSuchTemplate"), 1);
}

}  // namespace
