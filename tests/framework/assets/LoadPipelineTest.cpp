/*
 * Drives the preload pipeline frame by frame: a test builds a list of paths, calls PreLoad with a
 * done action, advances with Frame() and then checks the done count, the log and the shared cache.
 * Because dones is read both before and after frames, a test can tell completion inside the call
 * from completion on a later frame. The start-order test holds the engine's background loads and
 * releases them by path. An id whose preload went through the loader stays taken after completion
 * until ReleasePreload frees it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/media/Texture.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/LoadPipelineMgr.h"
#include "framework/assets/LoadPipelineUtil.h"
#include "tests/framework/assets/AssetsTestBase.h"

using namespace ZendricCore;

namespace {

class LoadPipelineTest : public qxtest::AssetsTestBase {
protected:
    // The reference member is bound before this body runs, so Init() acts on the shared pipeline
    // instance ahead of each test.
    LoadPipelineTest() { pipeline.Init(); }

    // A list of n texture paths "Tex/0".. that exist.
    AssetList Textures(int n) {
        AssetList list;
        for (int i = 0; i < n; ++i) {
            const std::string path = "Tex/" + std::to_string(i);
            PutAsset(path, "Texture");
            list.emplace(path, AssetType::Texture);
        }
        return list;
    }
    std::function<void()> Done() {
        // Captures the fixture, so the action must not run after the test object is gone.
        return [this] { ++dones; };
    }
    int Logged(const std::string& text) const { return log.Count(engine::LogType::Info, text); }

    LoadPipelineMgr& pipeline = LoadPipelineMgr::Instance();
    AssetLoader loader;
    int dones = 0;
};

TEST_F(LoadPipelineTest, BatchSizeIsFive) { EXPECT_EQ(LoadPipelineUtil::BatchSize(), 5); }

TEST_F(LoadPipelineTest, AnEmptyListCompletesBeforeItReturnsAndRegistersNothing) {
    const AssetList empty;
    pipeline.PreLoad(4, &loader, &empty, nullptr, Done());
    // No Frame() has run yet, so the done action was called inside PreLoad itself.
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(Logged("[LoadPipelineMgr]PreLoad: 4"), 1);
    EXPECT_EQ(Logged("[LoadPipelineMgr]AllPreLoadComplete: 4"), 1);
    EXPECT_EQ(pipeline.CurrentPreloadId(), 0);
    // A null list takes the same road as an empty one, and id 4 is accepted again because the
    // first call did not keep it.
    pipeline.PreLoad(4, &loader, nullptr, nullptr, Done());
    EXPECT_EQ(dones, 2) << "the id was not kept, so it may be used again";
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(LoadPipelineTest, SixEntriesStartFiveLoadsThenOne) {
    const AssetList list = Textures(6);
    // Held loads stay in HeldBackgroundLoads(), so its size after each frame counts the loads
    // started so far.
    engine::Resources::SetHoldBackgroundLoads(true);
    pipeline.PreLoad(1, &loader, &list, nullptr, Done());
    EXPECT_TRUE(pipeline.IsPreloading());
    EXPECT_EQ(pipeline.CurrentPreloadId(), 1);
    std::vector<size_t> started;
    for (int i = 0; i < 3; ++i) {
        Frame();
        started.push_back(engine::Resources::HeldBackgroundLoads().size());
    }
    EXPECT_EQ(started, (std::vector<size_t>{0, 5, 6}))
        << "five after the second end-of-frame wait, the sixth after the third";

    // The engine finishes them in an order of its own; completion goes by the count.
    const std::vector<std::string> shuffled{"Tex/3", "Tex/0", "Tex/5", "Tex/1", "Tex/4", "Tex/2"};
    // The sixth path started, Tex/5, is released third; dones must stay 0 until the sixth release,
    // whichever path that is.
    for (const std::string& path : shuffled) {
        EXPECT_EQ(dones, 0);
        ASSERT_TRUE(engine::Resources::ReleaseBackgroundLoad(path));
        Frame();
    }
    EXPECT_EQ(dones, 1);
    EXPECT_FALSE(pipeline.IsPreloading());
    EXPECT_EQ(Logged("[LoadPipelineMgr]AllPreLoadComplete: 1"), 1);
    for (const auto& [path, type] : list) EXPECT_NE(res.GetCachedAsset<engine::Texture>(path), nullptr) << path;
}

TEST_F(LoadPipelineTest, RefusalsOnlyLogAndNeverRunTheirDoneAction) {
    const AssetList list = Textures(2);
    const AssetList other = Textures(3);
    int refusedDones = 0;
    pipeline.PreLoad(1, &loader, &list, nullptr, Done());
    // Id 2 is unused, but it is still refused because only one preload may run at a time.
    pipeline.PreLoad(2, &loader, &other, nullptr, [&] { ++refusedDones; });
    EXPECT_EQ(log.Count(engine::LogType::Error, "[LoadPipelineMgr]Error:PreLoading Now"), 1);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(dones, 1) << "the running preload completes";

    // Id 1 has finished but is still recorded, so it is refused even with a different list and
    // nothing running.
    pipeline.PreLoad(1, &loader, &other, nullptr, [&] { ++refusedDones; });
    EXPECT_EQ(log.Count(engine::LogType::Error, "[LoadPipelineMgr]Error:Repeat PreLoad 1"), 1);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(refusedDones, 0);
    EXPECT_EQ(dones, 1) << "the done action of the running preload is not run again either";

    pipeline.ReleasePreload(1);
    pipeline.PreLoad(1, &loader, &other, nullptr, Done());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(dones, 2) << "a released id may be used again";
}

TEST_F(LoadPipelineTest, CachedPathsCompleteInsideTheRoutineWithProgressInListOrder) {
    AssetList list;
    for (const char* path : {"A", "B", "C"}) {
        res.AddCachedAsset(path, std::make_shared<const engine::Texture>(path, 1, 1));
        list.emplace(path, AssetType::Texture);
    }
    std::vector<std::pair<int, int>> progress;
    pipeline.PreLoad(2, &loader, &list, [&](int loaded, int total) { progress.emplace_back(loaded, total); },
                     Done());
    Frame();
    EXPECT_EQ(dones, 0);
    Frame();
    EXPECT_EQ(dones, 1) << "in the frame whose end-of-frame point starts the loads";
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    // Cache hits are not recorded by the loader, so releasing this preload would leave A, B and C
    // cached.
    EXPECT_TRUE(loader.loadedPaths().empty());
}

TEST_F(LoadPipelineTest, ReleasePreloadRemovesWhatItsLoaderRecordedOnly) {
    AssetList list = Textures(2);
    res.AddCachedAsset("Tex/Before", std::make_shared<const engine::Texture>("before", 1, 1));
    // This path is in the list but already cached, so the loader does not record it and the
    // release must not remove it.
    list.emplace("Tex/Before", AssetType::Texture);
    list.emplace("Tex/Missing", AssetType::Texture);
    res.AddCachedAsset("Tex/Elsewhere", nullptr);
    pipeline.PreLoad(2, &loader, &list, nullptr, Done());
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(dones, 1) << "a missing asset does not stop the preload";
    EXPECT_TRUE(res.HasCachedAsset("Tex/Missing")) << "it leaves an empty entry";

    pipeline.ReleasePreload(7);  // unknown id: nothing
    pipeline.ReleasePreload(2);
    // Tex/0, Tex/1 and the empty Tex/Missing entry were recorded and go; Tex/Before was a cache
    // hit and Tex/Elsewhere was not in the list.
    EXPECT_EQ(res.GetCachedPaths(), (std::vector<std::string>{"Tex/Before", "Tex/Elsewhere"}));
    EXPECT_TRUE(loader.loadedPaths().empty());
}

TEST_F(LoadPipelineTest, PermanentLoadOfAnEmptyListIsDoneAtOnce) {
    pipeline.LoadPermanentAssets({}, Done());
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(Logged("[LoadPipelineMgr]LoadPermanentAssets"), 1);
    EXPECT_EQ(Logged("[LoadPipelineMgr]AllLoadPermanentComplete"), 1);
}

TEST_F(LoadPipelineTest, AnEntryOfAnUnknownKindIsCountedSoThePreloadEnds) {
    AssetList list = Textures(1);
    // Generic has the value 0, which no load accepts. Completion compares counts, so if this entry
    // were skipped without counting, the total of 2 would not be reached.
    list.emplace("Odd", AssetType::Generic);
    pipeline.PreLoad(3, &loader, &list, nullptr, Done());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(res.GetCachedAsset<engine::Asset>("Odd"), nullptr) << "counted as loaded with nothing";
    EXPECT_EQ(log.Count(engine::LogType::Error, "[LoadPipelineMgr]Error:Unknown Asset Type 0 Odd"), 1);
}

}  // namespace
