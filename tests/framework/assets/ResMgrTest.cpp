/*
 * Checks the resource manager's two caches and the steps that work on them. Both caches keep the
 * first entry added for a path, including an empty one; a scene change clears the dynamic cache
 * and leaves the shared one alone. The later tests follow the permanent assets: their loads fill
 * the shared cache, PermanentAssetMgr then builds its maps by type and warms up the shaders, the
 * audio clip hook runs, and AppMsg 8 is sent last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/gui/GuiPackage.h"
#include "engine/io/Memory.h"
#include "engine/media/Texture.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/LoadPipelineMgr.h"
#include "framework/assets/PermanentAssetMgr.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "tests/framework/assets/AssetsTestBase.h"

using namespace ZendricCore;

namespace {

class ResMgrTest : public qxtest::AssetsTestBase {
protected:
    // Two separate objects, so comparing pointers shows which of two adds was kept.
    std::shared_ptr<const engine::Texture> texture = std::make_shared<const engine::Texture>("a", 1, 1);
    std::shared_ptr<const engine::Texture> other = std::make_shared<const engine::Texture>("b", 1, 1);
};

// The numbers are fixed here because the range test and the logged type values depend on them;
// inserting a kind in the middle would shift the ones after it.
TEST(AssetTypeTest, ValuesAndListKinds) {
    const std::vector<std::pair<AssetType, int>> table{
        {AssetType::Generic, 0},   {AssetType::Object, 1},     {AssetType::Prefab, 2},
        {AssetType::GameObject, 3}, {AssetType::Sprite, 4},     {AssetType::Texture, 5},
        {AssetType::AudioClip, 6}, {AssetType::TextAsset, 7},  {AssetType::Material, 8},
        {AssetType::Shader, 9},    {AssetType::Font, 10},      {AssetType::VideoClip, 11},
        {AssetType::RuntimeAnimatorController, 12},            {AssetType::ScriptableObject, 13}};
    for (const auto& [type, value] : table) {
        EXPECT_EQ(static_cast<int>(type), value);
        // Generic (0) is the one named kind that a list may not hold; 1 to 13 are accepted.
        EXPECT_EQ(IsListAssetType(type), value >= 1 && value <= 13) << value;
    }
    EXPECT_FALSE(IsListAssetType(static_cast<AssetType>(14)));
}

// The shared and the dynamic cache follow the same rules.
struct CacheOps {
    // Shown by SCOPED_TRACE, so a failure in the common loop tells which cache broke the rule.
    const char* name;
    // Tells an empty entry from no entry; the getters return null for both.
    std::function<bool(ResMgr&, const std::string&)> has;
    std::function<void(ResMgr&, const std::string&, engine::AssetPtr)> add;
    std::function<void(ResMgr&, const std::string&)> remove;
    std::function<std::shared_ptr<const engine::Texture>(ResMgr&, const std::string&)> getTexture;
    // Asks for a type the test never stores, to check what a lookup with the wrong type does.
    std::function<std::shared_ptr<const engine::Font>(ResMgr&, const std::string&)> getFont;
    std::function<std::vector<std::string>(ResMgr&)> paths;
    // The log text up to the path. The two caches word it differently, so it is the one
    // expectation kept per cache.
    const char* missingRemoveLine;
};

TEST_F(ResMgrTest, CacheRulesOfBothCaches) {
    const std::vector<CacheOps> caches{
        {"shared", [](ResMgr& r, const std::string& p) { return r.HasCachedAsset(p); },
         [](ResMgr& r, const std::string& p, engine::AssetPtr o) { r.AddCachedAsset(p, std::move(o)); },
         [](ResMgr& r, const std::string& p) { r.RemoveCachedAsset(p); },
         [](ResMgr& r, const std::string& p) { return r.GetCachedAsset<engine::Texture>(p); },
         [](ResMgr& r, const std::string& p) { return r.GetCachedAsset<engine::Font>(p); },
         [](ResMgr& r) { return r.GetCachedPaths(); }, "[ResMgr]Del Cache Asset Is Null:"},
        {"dynamic", [](ResMgr& r, const std::string& p) { return r.HasDynamicAsset(p); },
         [](ResMgr& r, const std::string& p, engine::AssetPtr o) { r.AddDynamicAsset(p, std::move(o)); },
         [](ResMgr& r, const std::string& p) { r.RemoveDynamicAsset(p); },
         [](ResMgr& r, const std::string& p) { return r.GetDynamicAsset<engine::Texture>(p); },
         [](ResMgr& r, const std::string& p) { return r.GetDynamicAsset<engine::Font>(p); },
         [](ResMgr& r) { return r.GetDynamicPaths(); }, "[ResMgr]Del Dynamic Asset Cache Is Null:"},
    };
    for (const CacheOps& c : caches) {
        SCOPED_TRACE(c.name);
        c.add(res, "Tex/A", texture);
        // The second add is ignored without an error. Replacing an entry takes a remove first.
        c.add(res, "Tex/A", other);
        EXPECT_EQ(c.getTexture(res, "Tex/A"), texture) << "the first add wins";

        c.add(res, "Tex/Empty", nullptr);
        EXPECT_TRUE(c.has(res, "Tex/Empty")) << "an empty result is an entry";
        EXPECT_EQ(c.getTexture(res, "Tex/Empty"), nullptr);
        // An empty entry records that a path was looked for and not found. Since adds do not
        // replace it, the path keeps answering null until the entry is removed.
        c.add(res, "Tex/Empty", texture);
        EXPECT_EQ(c.getTexture(res, "Tex/Empty"), nullptr) << "an empty entry is not replaced either";

        // The getter converts to the asked type and gives null on a mismatch, so null alone does
        // not prove that the path is free.
        EXPECT_EQ(c.getFont(res, "Tex/A"), nullptr) << "another type gives nothing";
        EXPECT_TRUE(c.has(res, "Tex/A")) << "and leaves the entry in place";
        EXPECT_FALSE(c.has(res, "Tex/None"));
        EXPECT_EQ(c.getTexture(res, "Tex/None"), nullptr);
        // The paths come back in sorted order, empty entries included.
        EXPECT_EQ(c.paths(res), (std::vector<std::string>{"Tex/A", "Tex/Empty"}));

        log.Clear();
        c.remove(res, "Tex/None");
        EXPECT_EQ(log.Count(engine::LogType::Error, std::string(c.missingRemoveLine) + "Tex/None"), 1);
        EXPECT_EQ(c.paths(res).size(), 2u) << "a remove without an entry changes nothing";
        c.remove(res, "Tex/A");
        c.remove(res, "Tex/Empty");
        EXPECT_TRUE(c.paths(res).empty());
        // Still the one line from Tex/None: removing real entries, even an empty one, logs
        // nothing.
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    }
}

TEST_F(ResMgrTest, InstantiateCachedAssetCopiesTheTemplate) {
    PutTemplate("Prefab/Box");
    res.AddCachedAsset("Prefab/Box", engine::Resources::LoadTemplate("Prefab/Box"));
    res.AddCachedAsset("Tex/A", texture);
    // Each call copies the cached template, so a and b are separate scene objects.
    engine::SceneObject* a = res.InstantiateCachedAsset("Prefab/Box");
    engine::SceneObject* b = res.InstantiateCachedAsset("Prefab/Box");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    // An entry exists but it is a texture, which cannot be instantiated; the result is null, as
    // for a path with no entry.
    EXPECT_EQ(res.InstantiateCachedAsset("Tex/A"), nullptr) << "no template to copy";
    EXPECT_EQ(res.InstantiateCachedAsset("Prefab/None"), nullptr);
    EXPECT_EQ(res.SyncLoadGameObject("Prefab/None"), nullptr);
}

TEST_F(ResMgrTest, InitAssetsRunsTheAssetsReadyListenerBeforeItReturns) {
    ASSERT_EQ(AppMsg::AssetsInitDone, 7u);
    int heard = 0;
    AppDispatcher::Instance().AddListener(7, AppDispatcher::Callback([&](const Payload& p) {
        EXPECT_FALSE(p.has_value()) << "no payload";
        ++heard;
    }));
    res.InitAssets();
    // No frame has run, so the message was delivered inside InitAssets and a listener has to be
    // registered before that call.
    EXPECT_EQ(heard, 1);
}

TEST_F(ResMgrTest, SplitAssetPathTakesTheTextAfterTheLastSlash) {
    const std::vector<std::pair<std::string, std::string>> table{
        {"Audio/bgm_MainScene", "bgm_MainScene"},
        {"Data/MultiLanguage/#MultiLanguageInfo", "#MultiLanguageInfo"},
        {"Loose", "Loose"},
    };
    for (const auto& [path, asset] : table) {
        std::string bundle, name;
        res.SplitAssetPath(path, bundle, name);
        EXPECT_EQ(name, asset) << path;
        // The bundle part must match GetBundleName for the same path, so the two ways of asking
        // cannot drift apart.
        EXPECT_EQ(bundle, res.GetBundleName(path)) << path;
    }
}

TEST_F(ResMgrTest, DisposeSharedLoaderThenANewLoaderWithNoPaths) {
    AssetLoader& first = ResMgr::SharedLoader();
    EXPECT_EQ(&ResMgr::SharedLoader(), &first) << "one loader until it is disposed";
    // A failed load is recorded as well, which gives the loader a path that its replacement must
    // not have.
    first.SyncLoadTexture("Tex/None");
    EXPECT_EQ(first.loadedPaths().size(), 1u);
    ResMgr::DisposeSharedLoader();
    ResMgr::DisposeSharedLoader();  // nothing to dispose: harmless
    // The check is on the empty record and not on the address, since a new loader may be given the
    // memory of the old one.
    EXPECT_TRUE(ResMgr::SharedLoader().loadedPaths().empty());
}

TEST_F(ResMgrTest, SceneChangeEmptiesTheDynamicCacheOnly) {
    PutAsset("Tex/Shared", "Texture");
    PutAsset("Tex/Loose", "Texture");
    // The cache entry is what keeps this texture alive through the unload below.
    res.AddCachedAsset("Tex/Shared", res.SyncLoadTexture("Tex/Shared"));
    res.AddCachedAsset("Tex/Empty", nullptr);
    res.AddDynamicAsset("Tex/Scene", texture);
    // Keeps only the raw address; the owning pointer ends with this statement. The address is
    // compared later but not dereferenced, as holding the asset would keep it from being unloaded.
    const engine::Asset* loose = res.SyncLoadTexture("Tex/Loose").get();
    const auto sharedBefore = res.GetCachedPaths();
    // The collection counter is global, so the test works with the difference.
    const int collections = engine::Memory::garbageCollections();

    // What the scene switch does.
    res.ReleaseSceneAssets();
    // Drops the references held for the old scene before the unload, which can only free what
    // nothing holds.
    res.ClearDynamicCache();
    auto unload = res.UnloadUnusedAssets(true);
    EXPECT_EQ(engine::Memory::garbageCollections(), collections + 1) << "a forced collection first";
    EXPECT_TRUE(res.GetDynamicPaths().empty());
    EXPECT_EQ(res.GetCachedPaths(), sharedBefore);
    // The unload is only requested here and finishes during the next frame.
    EXPECT_FALSE(unload->isDone());
    Frame();
    EXPECT_TRUE(unload->isDone());

    bool looseKept = false, sharedKept = false;
    // Searches the objects that are still alive, by address, for the unheld texture and the cached
    // one.
    for (const auto& a : res.FindAllObjects()) {
        looseKept = looseKept || a.get() == loose;
        sharedKept = sharedKept || a == res.GetCachedAsset<engine::Texture>("Tex/Shared");
    }
    EXPECT_FALSE(looseKept) << "nothing held it";
    EXPECT_TRUE(sharedKept) << "the shared cache holds it";
    EXPECT_NE(res.GetCachedAsset<engine::Texture>("Tex/Shared"), nullptr);

    // Without the force flag no collection is run, so the counter stays at one above its start.
    res.UnloadUnusedAssets(false);
    EXPECT_EQ(engine::Memory::garbageCollections(), collections + 1);
}

TEST_F(ResMgrTest, DisposeEmptiesTheCachesAndTheSharedLoader) {
    res.AddCachedAsset("Tex/A", texture);
    res.AddDynamicAsset("Tex/B", texture);
    // Adds a record by hand, so that an empty record afterwards shows the shared loader was
    // disposed too.
    ResMgr::SharedLoader().AddLoadedPath("Tex/A");
    res.Dispose();
    EXPECT_TRUE(ResMgr::SharedLoader().loadedPaths().empty());
    ResMgr& fresh = ResMgr::Instance();
    // Instance() makes a new manager after a dispose, so a reference taken earlier must be fetched
    // again.
    EXPECT_NE(&fresh, &res);
    EXPECT_TRUE(fresh.GetCachedPaths().empty());
    EXPECT_TRUE(fresh.GetDynamicPaths().empty());
}

TEST_F(ResMgrTest, AddUIPackageRegistersThePackageWithTheToolkit) {
    std::filesystem::create_directories(packaged / "UI");
    // The package is found by file under the packaged folder, and the path given below leaves off
    // the .json ending.
    std::filesystem::copy_file(qxtest::SourceAssets().parent_path() / "tests/engine/data/UI/T001_sample.json",
                               packaged / "UI/T001_sample.json");
    engine::GuiPackage* package = res.AddUIPackage("UI/T001_sample");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(engine::GuiPackage::GetByName("T001_sample"), package);
    EXPECT_EQ(res.AddUIPackage("UI/T001_sample"), package) << "registering it again hands out the same package";
    EXPECT_EQ(res.AddUIPackage("UI/None"), nullptr);
    // Packages are registered globally and would still be found by later tests.
    engine::GuiPackage::RemoveAllPackages();
}

// The permanent-assets step: load into the shared cache, then build, clips, AppMsg 8.
class PermanentAssetsTest : public qxtest::AssetsTestBase {
protected:
    PermanentAssetsTest() {
        // The permanent loads go through the pipeline, so it has to be initialised first.
        LoadPipelineMgr::Instance().Init();
        ResMgr::SetPermanentAudioClipHook([this] {
            steps.push_back("clips");
            // Sampled inside the hook, because a check after the whole run could not show that the
            // build came before the clips.
            shaderKeptBeforeClips = PermanentAssetMgr::Instance().GetShader("Shader/Ui") != nullptr;
            warmedBeforeClips = engine::Shader::warmupCount() > warmups;
        });
        AppDispatcher::Instance().AddListener(AppMsg::PermanentAssetsReady,
                                              AppDispatcher::Callback([this](const Payload&) {
                                                  steps.push_back("AppMsg 8");
                                              }));
    }
    std::vector<std::string> steps;
    bool shaderKeptBeforeClips = false;
    bool warmedBeforeClips = false;
    // Set before the constructor body installs the hook, so a greater count seen there means a
    // warm-up took place in this test.
    int warmups = engine::Shader::warmupCount();
};

TEST_F(PermanentAssetsTest, CompletionRunsBuildThenClipsThenAppMsg8AlsoWithMissingEntries) {
    ASSERT_EQ(AppMsg::PermanentAssetsReady, 8u);
    PutAsset("Shader/Ui", "Shader");
    PutAsset("Mat/Glow", "Material");
    PutAsset("Audio/click", "AudioClip");
    // Five entries, two of them without a file, to show that missing assets still count towards
    // completion.
    res.SetPermanentAssets({{"Shader/Ui", AssetType::Shader},
                            {"Mat/Glow", AssetType::Material},
                            {"Audio/click", AssetType::AudioClip},
                            {"Shader/Missing", AssetType::Shader},
                            {"DynamicFont/Missing", AssetType::Font}});
    res.LoadPermanentAssets();
    // LoadPermanentAssets has returned and neither the hook nor the message has run, so callers
    // must wait for AppMsg 8.
    EXPECT_TRUE(steps.empty()) << "the loads run in the background";
    // Stops at the first frame that records a step. Both steps are then expected, so they happen
    // in the same frame.
    for (int i = 0; i < 5 && steps.empty(); ++i) Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"clips", "AppMsg 8"}));
    EXPECT_TRUE(shaderKeptBeforeClips) << "the permanent assets are built first";
    EXPECT_TRUE(warmedBeforeClips) << "and the shaders warmed up";

    EXPECT_TRUE(res.HasCachedAsset("Shader/Missing")) << "a missing entry is an empty shared entry";
    EXPECT_EQ(MissingLines("Shader/Missing"), 1);
    EXPECT_NE(res.GetCachedAsset<engine::AudioClip>("Audio/click"), nullptr);
    EXPECT_NE(PermanentAssetMgr::Instance().GetMaterial("Mat/Glow"), nullptr);
    // The empty shared entry gives no usable shader, so a lookup returns null just as for an
    // unknown path.
    EXPECT_EQ(PermanentAssetMgr::Instance().GetShader("Shader/Missing"), nullptr);
    EXPECT_EQ(PermanentAssetMgr::Instance().GetFont("DynamicFont/Missing"), nullptr);
    // Each type has its own map, so a path that was loaded as a material is not found among the
    // shaders.
    EXPECT_EQ(PermanentAssetMgr::Instance().GetShader("Mat/Glow"), nullptr) << "not a shader entry";

    steps.clear();
    res.SetPermanentAssets({});
    res.LoadPermanentAssets();
    // No frame has run since the call: with nothing to load, the same two steps run before it
    // returns.
    EXPECT_EQ(steps, (std::vector<std::string>{"clips", "AppMsg 8"})) << "an empty list completes at once, every time";
}

TEST_F(PermanentAssetsTest, OnlyShaderEntriesFillOnlyTheShaderMap) {
    PutAsset("Shader/A", "Shader");
    PutAsset("Shader/B", "Shader");
    res.SetPermanentAssets({{"Shader/A", AssetType::Shader}, {"Shader/B", AssetType::Shader}});
    auto& list = res.GetPermanentAssets();
    // The getter hands out the stored map and not a copy, so a later SetPermanentAssets also
    // changes what list refers to.
    EXPECT_EQ(&list, &res.GetPermanentAssets()) << "the map itself";
    // Fills the shared cache by hand in place of the background loads, because the build takes its
    // assets from there.
    for (const auto& [path, type] : list) res.AddCachedAsset(path, res.SyncLoadShader(path));
    PermanentAssetMgr::Instance().BuildPermanentAssets();
    EXPECT_NE(PermanentAssetMgr::Instance().GetShader("Shader/A"), nullptr);
    EXPECT_NE(PermanentAssetMgr::Instance().GetShader("Shader/B"), nullptr);
    EXPECT_EQ(PermanentAssetMgr::Instance().GetMaterial("Shader/A"), nullptr);
    EXPECT_EQ(PermanentAssetMgr::Instance().GetFont("Shader/A"), nullptr);
    // The build warms up the shaders it keeps, so no separate call is needed before they are used.
    EXPECT_TRUE(PermanentAssetMgr::Instance().GetShader("Shader/A")->warmedUp());

    res.SetPermanentAssets({});
    const int before = engine::Shader::warmupCount();
    PermanentAssetMgr::Instance().BuildPermanentAssets();
    // Exactly one more warm-up: it runs once per build and not once per shader.
    EXPECT_EQ(engine::Shader::warmupCount(), before + 1) << "the warm-up runs for an empty list too";
}

}  // namespace
