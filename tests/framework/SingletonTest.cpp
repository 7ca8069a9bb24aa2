/*
 * Checks the lifetime of the singleton bases: creation on first access, place in the object tree,
 * disposal, destruction and quitting. Small classes derive from the bases, and the tests watch
 * them through Construct counters, parent objects and repeated lookups. Placement depends on the
 * root registered in AppRoots, so a test that checks the groups builds that root before the first
 * access.
 */
#include <gtest/gtest.h>

#include "framework/core/AppRoots.h"
#include "framework/core/Singleton.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

class CountingMgr : public BaseMgr<CountingMgr> {
public:
    // Static, as the count has to outlive an instance that is disposed and made again; the test
    // resets it first.
    static inline int constructs = 0;
    void Construct() override { ++constructs; }
};

class PlainService : public Singleton<PlainService> {
public:
    int value = 0;
};

class AudioLikeMgr : public BaseMonoMgr<AudioLikeMgr> {
public:
    int constructs = 0;
    void Construct() override { ++constructs; }
};

class LoaderLike : public SingletonMono<LoaderLike> {
public:
    // Picks the group object to hang under; a SingletonMono without this override, like Ungrouped,
    // sits directly below the singleton root.
    const char* RootName() const override { return "[Loader]"; }
};

class Ungrouped : public SingletonMono<Ungrouped> {};

class SceneOnly : public SingletonMonoSimple<SceneOnly> {};

class SingletonTest : public qxtest::FrameworkTest {
protected:
    // The frame object comes first because it is the root's parent. The groups are not made here;
    // they appear with the first singleton that needs them.
    void MakeSingletonRoot() {
        auto* frame = host->CreateObject(AppRoots::ZendricFrameName);
        AppRoots::Set(AppRoots::ZendricFrameName, frame);
        auto* root = host->CreateObject(AppRoots::EngineSingletonName, frame);
        AppRoots::Set(AppRoots::EngineSingletonName, root);
    }
};

TEST_F(SingletonTest, BaseMgrConstructsOnceAndIsRemadeAfterDispose) {
    CountingMgr::constructs = 0;
    CountingMgr& first = CountingMgr::Instance();
    CountingMgr& again = CountingMgr::Instance();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(CountingMgr::constructs, 1);
    first.Dispose();
    EXPECT_FALSE(CountingMgr::HasInstance());
    CountingMgr& fresh = CountingMgr::Instance();
    EXPECT_EQ(CountingMgr::constructs, 2);
    fresh.Dispose();
    Frame();  // the disposed instances are let go at the end of the frame
}

TEST_F(SingletonTest, PlainSingletonDisposeClearsOnlyItsOwnSlot) {
    auto old = PlainService::InstancePtr();
    old->value = 5;
    old->Dispose();
    auto next = PlainService::InstancePtr();
    EXPECT_NE(old, next);
    old->Dispose();  // a stale instance does not clear the new one
    EXPECT_EQ(PlainService::InstancePtr(), next);
}

TEST_F(SingletonTest, ComponentSingletonsHangUnderTheirGroups) {
    MakeSingletonRoot();
    AudioLikeMgr* mgr = AudioLikeMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->constructs, 1);
    EXPECT_EQ(AudioLikeMgr::Instance(), mgr);
    EXPECT_EQ(mgr->owner()->name(), "AudioLikeMgr");
    EXPECT_EQ(host->Find("[ZendricFrame]/[EngineSingleton]/[MonoManager]/AudioLikeMgr"), mgr->owner());
    EXPECT_EQ(AppRoots::Get(AppRoots::MonoManagerName), mgr->owner()->parent());

    LoaderLike* loader = LoaderLike::Instance();
    EXPECT_EQ(loader->owner()->parent(), AppRoots::Get(AppRoots::LoaderName));
    Ungrouped* plain = Ungrouped::Instance();
    EXPECT_EQ(plain->owner()->parent(), AppRoots::Get(AppRoots::EngineSingletonName));

    // Destroying the group destroys the singleton; the next access makes a new one.
    host->Destroy(AppRoots::Get(AppRoots::MonoManagerName));
    // Existing only looks; Instance would create a new one and hide the loss.
    EXPECT_EQ(AudioLikeMgr::Existing(), nullptr);
    AudioLikeMgr* again = AudioLikeMgr::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, mgr);
    EXPECT_NE(again->owner()->parent(), nullptr);
}

TEST_F(SingletonTest, WithoutSingletonRootItStaysAtTheTop) {
    AudioLikeMgr* mgr = AudioLikeMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->owner()->parent(), nullptr);
}

TEST_F(SingletonTest, AfterQuitNothingIsCreated) {
    MakeSingletonRoot();
    AudioLikeMgr* mgr = AudioLikeMgr::Instance();
    // This reference turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::SceneObject> obj = mgr->owner()->ref();
    host->Quit();
    Frame();
    EXPECT_FALSE(obj) << "the singleton destroys its own object when the application quits";
    EXPECT_EQ(AudioLikeMgr::Instance(), nullptr);
    EXPECT_TRUE(AudioLikeMgr::IsQuit());
    // Confirms that the refused access left no stray object behind.
    EXPECT_EQ(host->Find("AudioLikeMgr"), nullptr);
}

TEST_F(SingletonTest, SimpleSingletonExistsOnlyWhileItsComponentLives) {
    EXPECT_EQ(SceneOnly::Instance(), nullptr);
    auto* obj = host->CreateObject("holder");
    // Adding the component by hand is what makes Instance find it; before that, the lookup gave
    // null instead of creating one.
    auto* c = obj->AddComponent<SceneOnly>();
    EXPECT_EQ(SceneOnly::Instance(), c);
    host->Destroy(obj);
    EXPECT_EQ(SceneOnly::Instance(), nullptr);
}

}  // namespace
