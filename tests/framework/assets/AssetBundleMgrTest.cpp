#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/AssetBundle.h"
#include "engine/io/TextAsset.h"
#include "engine/media/Texture.h"
#include "framework/assets/AssetBundleLoader.h"
#include "framework/assets/AssetBundleMgr.h"
#include "tests/framework/assets/BundleShelf.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

// Bundles of the tests: two screens that both need the common atlas.
constexpr const char* kAtlas = "atlas/common.bytes";
constexpr const char* kScreenA = "prefab/a.bytes";
constexpr const char* kScreenB = "prefab/b.bytes";
constexpr const char* kMissingFile = "audio/bgm.bytes";
constexpr const char* kTop = "module/top.bytes";

class AssetBundleMgrTest : public qxtest::FrameworkTest {
protected:
    std::filesystem::path packaged = temp.path() / "packaged";
    qxtest::BundleShelf shelf{packaged / "www" / "Android"};

    AssetBundleMgrTest() {
        std::filesystem::create_directories(packaged);
        host->app().packagedDataPath = packaged;
        host->app().platform = engine::Platform::Android;
        shelf.PutManifest({{kAtlas, {}}, {kScreenA, {kAtlas}}, {kScreenB, {kAtlas}}, {kMissingFile, {}}});
        shelf.Put(kAtlas, {qxtest::BundleShelf::Texture("atlas_tex"), qxtest::BundleShelf::Text("atlas_note", "a")});
        shelf.Put(kScreenA, {qxtest::BundleShelf::Texture("a_tex"), qxtest::BundleShelf::Template("a_view")});
        shelf.Put(kScreenB, {qxtest::BundleShelf::Texture("b_tex")});
    }
    ~AssetBundleMgrTest() override {
        engine::AssetBundle::SetHoldBackgroundLoads(false);
        // Bundles are open process-wide: none stays open for the next test.
        for (const auto& open : engine::AssetBundle::GetAllLoadedAssetBundles()) open->Unload(true);
    }

public:
    void InitForRun() { Init(); }
    void NextFrame() { Frame(); }

protected:
    void Init() {
        bool done = false;
        mgr().InitAssetBundle([&] { done = true; });
        ASSERT_TRUE(done);
    }
    static AssetBundleMgr& mgr() { return AssetBundleMgr::Instance(); }
    static AssetBundleLoader& loader() { return *AssetBundleLoader::Instance(); }
    // The reference count of a loaded bundle; -1 when it is not loaded.
    static int Refs(const char* name) {
        const LoadedAssetBundle* record = mgr().GetLoadedBundle(name);
        return record ? record->RefCount() : -1;
    }
    std::string FileOf(const char* name) const { return mgr().GetBundlePath(name); }
    // Frames until the predicate holds, at most a hundred.
    template <typename F>
    void FramesUntil(F done) {
        for (int i = 0; i < 100 && !done(); ++i) Frame();
    }
};

TEST_F(AssetBundleMgrTest, InitLoadsThePlatformManifestAndChecksNamesInLowerCase) {
    Init();
    EXPECT_TRUE(log.Contains("[AssetBundleMgr]Init AssetBundle"));
    EXPECT_EQ(mgr().GetBundlePath(kAtlas), (packaged / "www/Android/atlas/common.bytes").string());
    EXPECT_EQ(mgr().GetCheckABPakName("Atlas/Common.bytes"), std::optional<std::string>(kAtlas));
    EXPECT_EQ(mgr().GetAllDependencies(kScreenA), std::vector<std::string>{kAtlas});
    // The manifest bundle itself is closed again.
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());

    EXPECT_FALSE(mgr().GetCheckABPakName("Atlas/Nope.bytes").has_value());
    EXPECT_TRUE(log.Contains("[AssetBundleMgr]GetCheckABPakName Error:atlas/nope.bytes"));
}

TEST_F(AssetBundleMgrTest, WithoutAManifestNoBundleIsKnown) {
    std::filesystem::remove(shelf.folder() / "Android");
    Init();
    EXPECT_EQ(log.Count(engine::LogType::Error, "[AssetBundleMgr]LoadManifest Error"), 1);
    EXPECT_EQ(loader().SyncLoadTexture(kAtlas, "atlas_tex"), nullptr);
    EXPECT_TRUE(mgr().GetLoadedBundles().empty());
}

TEST_F(AssetBundleMgrTest, DirectLoadsCountReferencesAndUnloadGivesThemBackWithTheDependencies) {
    Init();
    const auto tex = loader().SyncLoadTexture("Prefab/A.bytes", "a_tex");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 4);
    EXPECT_EQ(Refs(kScreenA), 1);
    EXPECT_EQ(Refs(kAtlas), 1) << "one reference from the dependent bundle";

    EXPECT_NE(loader().SyncLoadPrefab(kScreenA, "a_view"), nullptr);
    EXPECT_EQ(Refs(kScreenA), 2);
    EXPECT_EQ(Refs(kAtlas), 1) << "the dependency is counted once per load of the dependent bundle";
    EXPECT_NE(loader().SyncLoadTextAsset(kAtlas, "atlas_note"), nullptr);
    EXPECT_EQ(Refs(kAtlas), 2);

    mgr().Unload(kScreenA, BundleObjects::Keep);
    EXPECT_EQ(Refs(kScreenA), 1);
    mgr().Unload(kScreenA, BundleObjects::Keep);
    EXPECT_EQ(Refs(kScreenA), -1);
    EXPECT_EQ(Refs(kAtlas), 1) << "the dependent's reference went with it";
    mgr().Unload(kAtlas, BundleObjects::Unload);
    EXPECT_TRUE(mgr().GetLoadedBundles().empty());
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleMgrTest, ADependencyLoadedFirstGainsOneReferencePerLoadOfTheDependent) {
    Init();
    ASSERT_NE(loader().SyncLoadTexture(kAtlas, "atlas_tex"), nullptr);
    ASSERT_NE(loader().SyncLoadTexture(kScreenB, "b_tex"), nullptr);
    EXPECT_EQ(Refs(kAtlas), 2);
    mgr().Unload(kScreenB, BundleObjects::Keep);
    EXPECT_EQ(Refs(kAtlas), 1);
    ASSERT_NE(loader().SyncLoadTexture(kScreenB, "b_tex"), nullptr);
    EXPECT_EQ(Refs(kAtlas), 2) << "loading the dependent again takes a new reference";
}

TEST_F(AssetBundleMgrTest, SingleBundleLoadsKeepNoRecord) {
    Init();
    const auto bundle = AssetBundleLoader::SyncLoadSingleAB(kScreenA);
    ASSERT_NE(bundle, nullptr);
    EXPECT_NE(AssetBundleLoader::SyncLoadAssetFormAB<engine::Texture>(*bundle, "a_tex"), nullptr);
    EXPECT_EQ(AssetBundleLoader::SyncLoadAssetFormAB<engine::Texture>(kAtlas, "atlas_tex")->height(), 2);
    EXPECT_EQ(AssetBundleLoader::SyncLoadAssetFormAB<engine::Texture>(kAtlas, "nope"), nullptr);
    EXPECT_TRUE(log.Contains("[AssetBundleLoader]Loaded Asset Is Null:atlas/common.bytes->nope"));
    EXPECT_TRUE(mgr().GetLoadedBundles().empty()) << "no record, no dependencies";
}

TEST_F(AssetBundleMgrTest, ResidentBundlesStayUntilUnloadAll) {
    mgr().AddResidentBundle(kAtlas);
    Init();
    ASSERT_NE(loader().SyncLoadTexture(kScreenA, "a_tex"), nullptr);
    EXPECT_TRUE(mgr().GetLoadedBundle(kAtlas)->resident());
    mgr().Unload(kScreenA, BundleObjects::Keep);
    EXPECT_EQ(Refs(kAtlas), 0) << "its count falls, it stays loaded";
    mgr().Unload(kAtlas, BundleObjects::Keep);
    ASSERT_NE(mgr().GetLoadedBundle(kAtlas), nullptr) << "never unloaded by its count";
    EXPECT_EQ(mgr().GetLoadedBundle(kAtlas)->RefCount(), -1);
}

TEST_F(AssetBundleMgrTest, UnloadAllUnloadsEveryBundleResidentOnesToo) {
    mgr().AddResidentBundle(kAtlas);
    Init();
    ASSERT_NE(loader().SyncLoadTexture(kScreenA, "a_tex"), nullptr);
    ASSERT_NE(loader().SyncLoadTexture(kScreenB, "b_tex"), nullptr);
    EXPECT_EQ(mgr().GetLoadedBundles().size(), 3u);
    mgr().UnloadAllLoadedAB();
    EXPECT_TRUE(mgr().GetLoadedBundles().empty());
    for (const auto& open : engine::AssetBundle::GetAllLoadedAssetBundles()) ADD_FAILURE() << open->name() << " still open";
    EXPECT_TRUE(log.Contains("[AssetBundleMgr]UnloadAllLoadedAB"));
    // Loads start afresh afterwards.
    ASSERT_NE(loader().SyncLoadTexture(kScreenA, "a_tex"), nullptr);
    EXPECT_EQ(Refs(kAtlas), 1);
}

TEST_F(AssetBundleMgrTest, UnknownNamesAndMissingAssetsGiveNothing) {
    Init();
    EXPECT_EQ(loader().SyncLoadTexture("prefab/none.bytes", "x"), nullptr);
    int calls = 0;
    loader().LoadTexture("prefab/none.bytes", "x", [&](auto texture) {
        EXPECT_EQ(texture, nullptr);
        ++calls;
    }, false);
    EXPECT_EQ(calls, 1) << "an unknown name completes at once";
    EXPECT_EQ(log.Count(engine::LogType::Error, "[AssetBundleMgr]GetCheckABPakName Error:prefab/none.bytes"), 2);
    mgr().Unload("prefab/none.bytes", BundleObjects::Keep);
    EXPECT_TRUE(mgr().GetLoadedBundles().empty());

    EXPECT_EQ(loader().SyncLoadTexture(kAtlas, "nope"), nullptr);
    EXPECT_TRUE(log.Contains("[AssetBundleLoader]Loaded Asset Is Null:atlas/common.bytes->nope"));
    EXPECT_EQ(Refs(kAtlas), 1) << "the bundle still gains its reference";
    EXPECT_EQ(loader().SyncLoadTexture(kAtlas, "atlas_note"), nullptr) << "an asset of another type";
    EXPECT_EQ(Refs(kAtlas), 2);
}

TEST_F(AssetBundleMgrTest, ABundleTheEngineCannotOpenGivesNothingWithoutACrash) {
    Init();
    EXPECT_EQ(loader().SyncLoadAudioClip(kMissingFile, "bgm"), nullptr);
    EXPECT_TRUE(log.Contains("[AssetBundleLoader]Bundle Not Open:audio/bgm.bytes"));
    int calls = 0;
    loader().LoadAudioClip(kMissingFile, "bgm", [&](auto clip) {
        EXPECT_EQ(clip, nullptr);
        ++calls;
    }, false);
    FramesUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Refs(kMissingFile), 2);
    mgr().Unload(kMissingFile, BundleObjects::Keep);
    mgr().Unload(kMissingFile, BundleObjects::Keep);
    EXPECT_EQ(Refs(kMissingFile), -1);
}

TEST_F(AssetBundleMgrTest, TheSyncFlagCallsBackBeforeTheLoadReturns) {
    Init();
    std::shared_ptr<const engine::Texture> got;
    loader().LoadTexture(kScreenA, "a_tex", [&](auto texture) { got = texture; }, true);
    EXPECT_NE(got, nullptr);
    EXPECT_EQ(Refs(kScreenA), 1);
    engine::SceneObject* made = nullptr;
    loader().LoadGameObject(kScreenA, "a_view", [&](engine::SceneObject* object) { made = object; }, true);
    EXPECT_NE(made, nullptr) << "a new scene object from the template";
}

TEST_F(AssetBundleMgrTest, TwoCallbackLoadsBeforeTheBundleIsLoadedShareOneOpenAndAreServedInOrder) {
    Init();
    engine::AssetBundle::SetHoldBackgroundLoads(true);
    std::vector<std::string> served;
    loader().LoadTexture(kScreenB, "b_tex", [&](auto texture) { served.push_back(texture ? "tex" : "none"); }, false);
    loader().LoadObject(kScreenB, "b_tex", [&](auto object) { served.push_back(object ? "object" : "none"); }, false);
    EXPECT_TRUE(served.empty());
    std::vector<std::string> released;
    for (int i = 0; i < 100 && served.size() < 2; ++i) {
        Frame();
        for (const std::string& label : engine::AssetBundle::HeldBackgroundLoads()) {
            released.push_back(label);
            engine::AssetBundle::ReleaseBackgroundLoad(label);
        }
    }
    EXPECT_EQ(std::count(released.begin(), released.end(), FileOf(kScreenB)), 1) << "one open of the file";
    EXPECT_EQ(served, (std::vector<std::string>{"tex", "object"}));
    EXPECT_EQ(Refs(kScreenB), 2);
    EXPECT_EQ(Refs(kAtlas), 1);
}

// Each run starts afresh, makes the background loads, then each frame releases
// the first held request in `order`; it ends once `loads` have all called back.
// Every permutation of `order` is one run; `check` looks at the counts after each.
template <typename Start, typename Check>
void EveryReleaseOrder(AssetBundleMgrTest& test, std::vector<std::string> order, Start start, Check check) {
    std::sort(order.begin(), order.end());
    do {
        SCOPED_TRACE(::testing::PrintToString(order));
        AssetBundleMgr::Instance().Dispose();
        test.InitForRun();
        engine::AssetBundle::SetHoldBackgroundLoads(true);
        std::vector<std::string> served;
        std::vector<std::string> released;
        const size_t loads = start(served);
        for (int i = 0; i < 100 && served.size() < loads; ++i) {
            test.NextFrame();
            const std::vector<std::string> held = engine::AssetBundle::HeldBackgroundLoads();
            for (const std::string& label : order) {
                if (std::find(held.begin(), held.end(), label) == held.end()) continue;
                engine::AssetBundle::ReleaseBackgroundLoad(label);
                released.push_back(label);
                break;
            }
        }
        engine::AssetBundle::SetHoldBackgroundLoads(false);
        ASSERT_EQ(served.size(), loads);
        check(served, released);
    } while (std::next_permutation(order.begin(), order.end()));
}

// Screens A and B both need the atlas: the second waits for the first one's open of it.
TEST_F(AssetBundleMgrTest, BackgroundCompletionsInEveryOrderKeepTheCountsAndOpenEachFileOnce) {
    Init();
    int runs = 0;
    EveryReleaseOrder(
        *this, {FileOf(kAtlas), FileOf(kScreenA), FileOf(kScreenB), "prefab/a.bytes:a_tex", "prefab/b.bytes:b_tex"},
        [&](std::vector<std::string>& served) {
            loader().LoadTexture(kScreenA, "a_tex", [&](auto t) { served.push_back(t ? "a" : "a-none"); }, false);
            loader().LoadTexture(kScreenB, "b_tex", [&](auto t) { served.push_back(t ? "b" : "b-none"); }, false);
            return 2u;
        },
        [&](std::vector<std::string> served, const std::vector<std::string>& released) {
            std::sort(served.begin(), served.end());
            EXPECT_EQ(served, (std::vector<std::string>{"a", "b"}));
            EXPECT_EQ(std::count(released.begin(), released.end(), FileOf(kAtlas)), 1) << "the atlas opened once";
            EXPECT_EQ(Refs(kScreenA), 1);
            EXPECT_EQ(Refs(kScreenB), 1);
            EXPECT_EQ(Refs(kAtlas), 2) << "one reference from each screen";
            mgr().Unload(kScreenA, BundleObjects::Keep);
            mgr().Unload(kScreenB, BundleObjects::Keep);
            EXPECT_TRUE(mgr().GetLoadedBundles().empty());
            ++runs;
        });
    EXPECT_EQ(runs, 120);
}

// The top module needs screen A, which needs the atlas; screen A is also asked
// for itself, so its own routine and the module's dependency road meet.
TEST_F(AssetBundleMgrTest, ABundleLoadedByTwoRoadsTakesOneReferencePerDependentInEveryOrder) {
    shelf.PutManifest({{kAtlas, {}}, {kScreenA, {kAtlas}}, {kTop, {kScreenA}}});
    shelf.Put(kTop, {qxtest::BundleShelf::Texture("top_tex")});
    Init();
    int runs = 0;
    EveryReleaseOrder(
        *this, {FileOf(kAtlas), FileOf(kScreenA), FileOf(kTop), "prefab/a.bytes:a_tex", "module/top.bytes:top_tex"},
        [&](std::vector<std::string>& served) {
            loader().LoadTexture(kTop, "top_tex", [&](auto t) { served.push_back(t ? "top" : "top-none"); }, false);
            loader().LoadTexture(kScreenA, "a_tex", [&](auto t) { served.push_back(t ? "a" : "a-none"); }, false);
            return 2u;
        },
        [&](std::vector<std::string> served, const std::vector<std::string>& released) {
            std::sort(served.begin(), served.end());
            EXPECT_EQ(served, (std::vector<std::string>{"a", "top"}));
            for (const char* name : {kAtlas, kScreenA, kTop})
                EXPECT_EQ(std::count(released.begin(), released.end(), FileOf(name)), 1) << name << " opened once";
            EXPECT_EQ(Refs(kTop), 1);
            EXPECT_EQ(Refs(kScreenA), 2) << "the module's and the asset's";
            EXPECT_EQ(Refs(kAtlas), 2) << "the module's (an indirect dependency) and screen A's";
            mgr().Unload(kTop, BundleObjects::Keep);
            EXPECT_EQ(Refs(kScreenA), 1);
            EXPECT_EQ(Refs(kAtlas), 1);
            mgr().Unload(kScreenA, BundleObjects::Keep);
            EXPECT_TRUE(mgr().GetLoadedBundles().empty());
            ++runs;
        });
    EXPECT_EQ(runs, 120);
}

TEST_F(AssetBundleMgrTest, ACallbackLoadOfADependencyInFlightWaitsForItsOpen) {
    Init();
    engine::AssetBundle::SetHoldBackgroundLoads(true);
    int served = 0;
    loader().LoadTexture(kScreenA, "a_tex", [&](auto t) { served += t ? 1 : 0; }, false);
    Frame();
    loader().LoadTexture(kAtlas, "atlas_tex", [&](auto t) { served += t ? 1 : 0; }, false);
    std::vector<std::string> released;
    for (int i = 0; i < 100 && served < 2; ++i) {
        Frame();
        for (const std::string& label : engine::AssetBundle::HeldBackgroundLoads()) {
            released.push_back(label);
            engine::AssetBundle::ReleaseBackgroundLoad(label);
        }
    }
    EXPECT_EQ(served, 2);
    EXPECT_EQ(std::count(released.begin(), released.end(), FileOf(kAtlas)), 1);
    EXPECT_EQ(Refs(kAtlas), 2) << "the dependent's and the asset's";
}

TEST_F(AssetBundleMgrTest, ADirectLoadDuringTheBundlesBackgroundOpenGivesNothingAndTakesNoReference) {
    Init();
    engine::AssetBundle::SetHoldBackgroundLoads(true);
    std::shared_ptr<const engine::Texture> later;
    loader().LoadTexture(kScreenB, "b_tex", [&](auto t) { later = t; }, false);
    for (int i = 0; i < 10 && !engine::AssetBundle::ReleaseBackgroundLoad(FileOf(kAtlas)); ++i) Frame();
    for (int i = 0; i < 10 && !mgr().IsOpening(kScreenB); ++i) Frame();
    ASSERT_TRUE(mgr().IsOpening(kScreenB));
    EXPECT_EQ(loader().SyncLoadTexture(kScreenB, "b_tex"), nullptr);
    EXPECT_TRUE(log.Contains("[AssetBundleLoader]SyncLoadBundle Error: Loading In Background prefab/b.bytes"));
    engine::AssetBundle::SetHoldBackgroundLoads(false);
    FramesUntil([&] { return later != nullptr; });
    EXPECT_NE(later, nullptr);
    EXPECT_EQ(Refs(kScreenB), 1);
    EXPECT_EQ(Refs(kAtlas), 1);
    // Once open, direct loads are served again.
    EXPECT_NE(loader().SyncLoadTexture(kScreenB, "b_tex"), nullptr);
    EXPECT_EQ(Refs(kScreenB), 2);
}

}  // namespace
