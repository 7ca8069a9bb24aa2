/*
 * Checks three loaders that build on each other's rules. ResourcesLoader reads from the engine,
 * AssetLoader answers from the shared cache first and records the paths it had to read, and
 * DynamicAssetLoader looks in a per-scene cache before the shared one. In the callback forms the
 * last argument picks the road: true calls back before the call returns, false on a later frame
 * unless a cache already has the path. The recorded paths matter later, since ReleaseLoadedAssets
 * uses them to decide what leaves the shared cache.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/Texture.h"
#include "framework/assets/AssetLoader.h"
#include "framework/assets/DynamicAssetLoader.h"
#include "framework/assets/DynamicAssetLoaderComponent.h"
#include "framework/assets/ResourcesLoader.h"
#include "tests/framework/assets/AssetsTestBase.h"

using namespace ZendricCore;

namespace {

// ---- the built-in resources loader ----

class ResourcesLoaderTest : public qxtest::AssetsTestBase {
protected:
    ResourcesLoader& loader = *ResourcesLoader::Instance();
};

TEST_F(ResourcesLoaderTest, LivesUnderTheLoaderGroup) {
    EXPECT_STREQ(loader.RootName(), "[Loader]");
    EXPECT_EQ(ResourcesLoader::Instance(), &loader);
}

TEST_F(ResourcesLoaderTest, MissingAssetsAreLoggedOnceAndReachTheCallerAsNothing) {
    int calls = 0;
    loader.LoadTexture("Tex/None", [&](std::shared_ptr<const engine::Texture> t) {
        // A missing asset still produces a callback, with a null pointer, so a caller waiting for
        // an answer is not left hanging.
        EXPECT_EQ(t, nullptr);
        ++calls;
    }, true);
    EXPECT_EQ(calls, 1) << "a sync callback load calls back before it returns";
    EXPECT_EQ(MissingLines("Tex/None"), 1);

    loader.LoadAudioClip("Audio/None", [&](std::shared_ptr<const engine::AudioClip> c) {
        EXPECT_EQ(c, nullptr);
        ++calls;
    }, false);
    EXPECT_EQ(calls, 1) << "a background load returns at once";
    // The missing line is written when the background load finishes, not when it is requested.
    EXPECT_EQ(MissingLines("Audio/None"), 0);
    Frame();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(MissingLines("Audio/None"), 1);
    Frame();
    EXPECT_EQ(calls, 2) << "once";

    EXPECT_EQ(ResourcesLoader::Instance()->SyncLoadFont("DynamicFont/None"), nullptr);
    EXPECT_EQ(MissingLines("DynamicFont/None"), 1);
}

TEST_F(ResourcesLoaderTest, TemplateKinds) {
    PutAsset("Tex/Bg", "Texture");
    PutTemplate("Prefab/Box");
    PutTemplate("Sprite/Coin", "coin_01");

    int calls = 0;
    // The file exists, but as a texture. Asked for as a template it counts as missing: the
    // callback gets null and one line is logged.
    loader.LoadPrefab("Tex/Bg", [&](std::shared_ptr<const engine::ObjectTemplate> t) {
        EXPECT_EQ(t, nullptr);
        ++calls;
    }, true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(MissingLines("Tex/Bg"), 1) << "no template under the asked type";

    std::vector<engine::SceneObject*> made;
    // Each call makes a fresh copy of the template, so the two pointers must differ.
    for (int i = 0; i < 2; ++i) loader.LoadGameObject("Prefab/Box", [&](engine::SceneObject* o) { made.push_back(o); }, true);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[0], nullptr);
    EXPECT_NE(made[0], made[1]) << "two distinct new scene objects";

    // A sprite is taken from the sprite renderer of the template at that path. Prefab/Box was put
    // without a sprite name, so the same call gives null there.
    EXPECT_EQ(ResourcesLoader::Instance()->SyncLoadSprite("Sprite/Coin")->name(), "coin_01");
    EXPECT_EQ(ResourcesLoader::Instance()->SyncLoadSprite("Prefab/Box"), nullptr) << "no sprite renderer";
    std::shared_ptr<const engine::Sprite> sprite;
    loader.LoadSprite("Sprite/Coin", [&](std::shared_ptr<const engine::Sprite> s) { sprite = std::move(s); }, false);
    Frame();
    ASSERT_NE(sprite, nullptr) << "a background sprite load also reads the template";
    EXPECT_EQ(sprite->name(), "coin_01");
}

TEST_F(ResourcesLoaderTest, BackgroundLoadsCallBackInTheOrderTheEngineFinishesThem) {
    PutAsset("Tex/A", "Texture");
    PutAsset("Mat/B", "Material");
    // The file carries an extension, but the load below names the path without it.
    Put("Text/C.txt", "c");
    engine::Resources::SetHoldBackgroundLoads(true);
    std::vector<std::string> order;
    // A null result would push "-", so the final comparison checks both the order and that each
    // asset was really found.
    loader.LoadTexture("Tex/A", [&](auto t) { order.push_back(t ? "Tex/A" : "-"); }, false);
    loader.LoadMaterial("Mat/B", [&](auto m) { order.push_back(m ? "Mat/B" : "-"); }, false);
    loader.LoadTextAsset("Text/C", [&](auto t) { order.push_back(t ? t->text() : "-"); }, false);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(order.empty());
    // Released in a different order from the requests, one per frame, so the recorded order can
    // only come from the engine's finishing order.
    for (const char* path : {"Text/C", "Tex/A", "Mat/B"}) {
        ASSERT_TRUE(engine::Resources::ReleaseBackgroundLoad(path));
        Frame();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"c", "Tex/A", "Mat/B"}));
}

// ---- the owner loader ----

class AssetLoaderTest : public qxtest::AssetsTestBase {
protected:
    AssetLoader loader;
};

TEST_F(AssetLoaderTest, CallbackLoads) {
    PutAsset("Tex/A", "Texture");
    auto cached = std::make_shared<const engine::Texture>("cached", 1, 1);
    res.AddCachedAsset("Tex/Cached", cached);

    std::shared_ptr<const engine::Texture> got;
    // The false asks for a background load, but the cache is consulted first, so no frame is
    // needed.
    loader.LoadTexture("Tex/Cached", [&](auto t) { got = t; }, false);
    EXPECT_EQ(got, cached) << "a cached path calls back before it returns, even in the background form";
    EXPECT_TRUE(loader.loadedPaths().empty()) << "and records nothing";

    got = nullptr;
    loader.LoadTexture("Tex/A", [&](auto t) { got = t; }, true);
    EXPECT_NE(got, nullptr) << "a sync load of an uncached path calls back before it returns";
    EXPECT_EQ(loader.loadedPaths(), (std::vector<std::string>{"Tex/A"}));
    // Only the caching load, SyncLoad with a type, adds to the shared cache; this callback load
    // records the path and hands the asset over.
    EXPECT_FALSE(res.HasCachedAsset("Tex/A")) << "the shared cache is unchanged";

    int calls = 0;
    // 0 and 14 are the values just outside the accepted range of 1 to 13.
    for (AssetType outside : {AssetType::Generic, static_cast<AssetType>(14)}) {
        loader.Load("Tex/A", outside, [&](engine::AssetPtr) { ++calls; }, true);
    }
    // Gives a deferred callback the chance to arrive, so a count of 0 means that none was queued
    // either.
    Frame();
    EXPECT_EQ(calls, 0) << "a type outside 1 to 13 starts nothing and never calls back";
    // The single entry is the earlier sync load; the refused loads recorded nothing.
    EXPECT_EQ(loader.loadedPaths().size(), 1u);

    engine::AssetPtr object;
    loader.Load("Tex/A", AssetType::Texture, [&](engine::AssetPtr o) { object = std::move(o); }, true);
    EXPECT_NE(std::dynamic_pointer_cast<const engine::Texture>(object), nullptr) << "the typed result as an object";
}

TEST_F(AssetLoaderTest, TheCachingLoadReadsOnceAndRecordsOnce) {
    PutAsset("Audio/bgm", "AudioClip");
    // The counter runs across tests, so only the difference from this starting value is
    // meaningful.
    const int reads = engine::Resources::loadCount();
    auto first = loader.SyncLoad<engine::AudioClip>("Audio/bgm", AssetType::AudioClip);
    auto second = loader.SyncLoad<engine::AudioClip>("Audio/bgm", AssetType::AudioClip);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(engine::Resources::loadCount(), reads + 1);
    // The second load was a cache hit, and hits are not recorded.
    EXPECT_EQ(loader.loadedPaths(), (std::vector<std::string>{"Audio/bgm"}));

    loader.SyncLoad<engine::AudioClip>("Audio/None", AssetType::AudioClip);
    // The first failure stored an empty entry. This call finds that entry and does not ask the
    // engine again, so the missing line appears once.
    loader.SyncLoad<engine::AudioClip>("Audio/None", AssetType::AudioClip);
    EXPECT_EQ(MissingLines("Audio/None"), 1) << "the empty result is cached too";
}

TEST_F(AssetLoaderTest, LoadGameObjectCopiesOneCachedTemplate) {
    PutTemplate("Prefab/Box");
    engine::SceneObject* a = loader.LoadGameObject("Prefab/Box");
    // The second object is copied from the template the first call cached, which is why only one
    // path is recorded.
    engine::SceneObject* b = loader.LoadGameObject("Prefab/Box");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(res.GetCachedAsset<engine::ObjectTemplate>("Prefab/Box"), nullptr) << "the template stays cached";
    EXPECT_EQ(loader.loadedPaths().size(), 1u);
    EXPECT_EQ(loader.LoadGameObject("Prefab/None"), nullptr);
}

TEST_F(AssetLoaderTest, ReleaseLoadedAssetsRemovesRecordedPathsAndLogsUncachedOnes) {
    PutAsset("Tex/A", "Texture");
    PutAsset("Tex/B", "Texture");
    loader.SyncLoad<engine::Texture>("Tex/A", AssetType::Texture);  // cached
    // The untyped-cache road: the texture is read and its path recorded, but no shared entry is
    // made.
    loader.SyncLoadTexture("Tex/B");                                 // not cached
    loader.SyncLoadTexture("Tex/B");
    EXPECT_EQ(loader.loadedPaths(), (std::vector<std::string>{"Tex/A", "Tex/B", "Tex/B"}))
        << "a direct load of an uncached path records it every time";
    // Drops earlier lines so that the count below covers only what the release logs.
    log.Clear();
    loader.ReleaseLoadedAssets();
    EXPECT_FALSE(res.HasCachedAsset("Tex/A"));
    // Tex/B was recorded twice but never cached, so each of its two records asks for a removal
    // that finds no entry and logs an error.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[ResMgr]Del Cache Asset Is Null:Tex/B"), 2);
    EXPECT_EQ(loader.loadedPaths().size(), 3u) << "the record stays";
    // Releasing does not forget the paths; that is a separate step, and repeating it on an empty
    // record does nothing.
    loader.ClearLoadedPaths();
    loader.ClearLoadedPaths();
    EXPECT_TRUE(loader.loadedPaths().empty());
}

// ---- the dynamic loader ----

class DynamicAssetLoaderTest : public qxtest::AssetsTestBase {};

TEST_F(DynamicAssetLoaderTest, DirectLoadsFillTheDynamicCacheForLaterOwners) {
    PutTemplate("Prefab/Box");
    // Both loaders use the one dynamic cache in the resource manager, while each keeps its own
    // record of paths.
    DynamicAssetLoader first, second;
    auto read = first.SyncLoadPrefab("Prefab/Box");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(first.loadedPaths(), (std::vector<std::string>{"Prefab/Box"}));
    EXPECT_EQ(res.GetDynamicAsset<engine::ObjectTemplate>("Prefab/Box"), read);
    EXPECT_EQ(second.SyncLoadPrefab("Prefab/Box"), read) << "the same object from the cache";
    // Only the loader that made the engine read records the path; a hit leaves no trace in the
    // second one.
    EXPECT_TRUE(second.loadedPaths().empty());

    engine::SceneObject* made = second.SyncLoadGameObject("Prefab/Box");
    engine::SceneObject* viaCallback = nullptr;
    second.LoadGameObject("Prefab/Box", [&](engine::SceneObject* o) { viaCallback = o; }, false);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(viaCallback, nullptr) << "a cached template calls back at once";
    EXPECT_NE(made, viaCallback) << "always a new scene object";

    first.ClearLoadedPaths();
    EXPECT_TRUE(res.HasDynamicAsset("Prefab/Box")) << "forgetting the paths leaves the cache alone";
    // The variable read still holds the template, yet the next load goes back to the engine: the
    // cache entry decides, not whether the object is alive.
    res.ClearDynamicCache();
    const int reads = engine::Resources::loadCount();
    first.SyncLoadPrefab("Prefab/Box");
    EXPECT_EQ(engine::Resources::loadCount(), reads + 1) << "after a scene change it reads again";
}

TEST_F(DynamicAssetLoaderTest, TheDynamicCacheAnswersBeforeTheSharedCache) {
    auto dynamicTex = std::make_shared<const engine::Texture>("dynamic", 1, 1);
    auto sharedTex = std::make_shared<const engine::Texture>("shared", 1, 1);
    res.AddDynamicAsset("Tex/A", dynamicTex);
    res.AddCachedAsset("Tex/A", sharedTex);
    // Tex/S is only in the shared cache, which shows the fallback when the dynamic cache has no
    // entry.
    res.AddCachedAsset("Tex/S", sharedTex);
    DynamicAssetLoader loader;
    EXPECT_EQ(loader.SyncLoadTexture("Tex/A"), dynamicTex);
    EXPECT_EQ(loader.SyncLoadTexture("Tex/S"), sharedTex);
    // SyncLoad with a type skips the dynamic cache, so the same path gives a different object than
    // SyncLoadTexture did two checks above.
    EXPECT_EQ(loader.SyncLoad<engine::Texture>("Tex/A", AssetType::Texture), sharedTex)
        << "the caching load answers from the shared cache";
    // All three answers came from a cache, so nothing was read and nothing recorded.
    EXPECT_TRUE(loader.loadedPaths().empty());
}

TEST_F(DynamicAssetLoaderTest, AMissingPathIsReadOncePerScene) {
    DynamicAssetLoader loader;
    EXPECT_EQ(loader.SyncLoadTexture("Tex/None"), nullptr);
    // The first call left an empty dynamic entry, which answers this one without a read, a log
    // line or a second record.
    EXPECT_EQ(loader.SyncLoadTexture("Tex/None"), nullptr);
    EXPECT_EQ(MissingLines("Tex/None"), 1);
    EXPECT_TRUE(res.HasDynamicAsset("Tex/None")) << "an empty entry until the scene changes";
    EXPECT_EQ(loader.loadedPaths().size(), 1u);

    int calls = 0;
    loader.LoadTexture("Tex/Other", [&](auto t) {
        EXPECT_EQ(t, nullptr);
        ++calls;
    }, true);
    EXPECT_EQ(calls, 1);
    // Unlike the direct load above, a failed callback load leaves no entry, so the path could be
    // found by a later load in the same scene.
    EXPECT_FALSE(res.HasDynamicAsset("Tex/Other")) << "callback loads cache nothing";

    // Dispose both marks the loader and empties its record, whereas ClearLoadedPaths does only the
    // latter.
    loader.Dispose();
    EXPECT_TRUE(loader.isDisposed());
    EXPECT_TRUE(loader.loadedPaths().empty());
}

TEST_F(DynamicAssetLoaderTest, TheComponentForgetsThePathsWhenItsObjectIsDestroyed) {
    auto loader = std::make_shared<DynamicAssetLoader>();
    // A path is put in by hand, since the test is about the record and needs no real load.
    loader->AddLoadedPath("Tex/A");
    engine::SceneObject* holder = host->CreateObject("Holder");
    holder->AddComponent<DynamicAssetLoaderComponent>()->Set(loader);
    host->Destroy(holder);
    // Destruction is carried out by the time the frame ends, so the record is checked only
    // afterwards.
    Frame();
    EXPECT_TRUE(loader->loadedPaths().empty());
    // The component shares the loader with this test, so it must leave it usable for the other
    // holder.
    EXPECT_FALSE(loader->isDisposed()) << "it is only emptied";
}

}  // namespace
