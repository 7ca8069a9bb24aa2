#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/scene/Host.h"
#include "framework/util/containers/ComponentPool.h"
#include "framework/util/containers/EngineObjectPool.h"
#include "framework/util/containers/ObjectPoolGroup.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using engine::LogType;
using engine::SceneObject;
using engine::Vec3;

namespace {

std::shared_ptr<const engine::ObjectTemplate> Parsed(const std::string& name) {
    return engine::ObjectTemplate::Parse(R"({"name":")" + name + R"(","children":[{"name":"Glow"}]})", name);
}

// An asset loader over templates kept in memory, counting its loads.
struct MemoryLoader {
    std::shared_ptr<const engine::ObjectTemplate> SyncLoadPrefab(std::string_view path) {
        ++loads[std::string(path)];
        return path.starts_with("Effects/") ? Parsed(std::string(path.substr(8))) : nullptr;
    }
    std::map<std::string, int> loads;
};

class PoolTest : public qxtest::FrameworkTest {
protected:
    PoolTest() {
        pools = host->CreateObject("Pools");
        getRoot = host->CreateObject("GetRoot", pools);
        releaseRoot = host->CreateObject("ReleaseRoot", pools);
        releaseRoot->SetActive(false);
        holder = host->CreateObject("Holder");
        effect = host->CreateObject("Effect", holder);
        effect->SetLocalPosition({1, 2, 3});
        effect->SetActive(false);  // templates sit in the scene switched off
    }

    SceneObject* pools;
    SceneObject* getRoot;
    SceneObject* releaseRoot;
    SceneObject* holder;
    SceneObject* effect;
};

TEST_F(PoolTest, GetReleaseGetReusesOneCopy) {
    EngineObjectPool pool;
    pool.Init(PoolTemplate(effect), releaseRoot, getRoot);
    std::vector<std::string> calls;
    pool.SetCallbacks([&](SceneObject*) { calls.push_back("create"); }, [&](SceneObject*) { calls.push_back("get"); },
                      [&](SceneObject*) { calls.push_back("release"); });

    SceneObject* first = pool.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->parent(), getRoot);
    EXPECT_EQ(first->localPosition(), (Vec3{1, 2, 3})) << "the local placement is kept";
    pool.Release(first);
    EXPECT_FALSE(first->activeSelf()) << "a released object comes back inactive";
    EXPECT_EQ(first->parent(), releaseRoot);
    EXPECT_EQ(pool.CountInactive(), 1);
    SceneObject* second = pool.Get();
    EXPECT_EQ(second, first);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "get", "release", "get"}));
    EXPECT_TRUE(pool.Contains(first));
    EXPECT_FALSE(pool.Contains(effect));
}

TEST_F(PoolTest, ObjectsDestroyedElsewhereAreDropped) {
    EngineObjectPool pool;
    pool.Init(PoolTemplate(effect), releaseRoot, getRoot);
    SceneObject* idle = pool.Get();
    SceneObject* busy = pool.Get();
    pool.Release(idle);
    host->Destroy(idle);
    host->Destroy(busy);
    EXPECT_EQ(pool.CountAll(), 0) << "a destroyed object counts as nothing";
    EXPECT_EQ(pool.CountInactive(), 0);
    Frame();  // their memory is freed

    SceneObject* fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->alive());
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    pool.Release(fresh);
    EXPECT_EQ(pool.CountInactive(), 1);
}

TEST_F(PoolTest, ObjectsDeactivatedElsewhereAreHandedOutAgain) {
    EngineObjectPool pool;
    pool.Init(PoolTemplate(effect), releaseRoot, getRoot);
    SceneObject* object = pool.Get();
    object->SetActive(false);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.Get(), object);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_EQ(pool.CountActive(), 1);
}

TEST_F(PoolTest, ReleasingAnObjectOfAnotherPoolChangesNothing) {
    EngineObjectPool pool, other;
    pool.Init(PoolTemplate(effect), releaseRoot, getRoot);
    other.Init(PoolTemplate(effect), releaseRoot, getRoot);
    int releases = 0;
    pool.SetCallbacks(nullptr, nullptr, [&](SceneObject*) { ++releases; });
    SceneObject* foreign = other.Get();
    pool.Release(foreign);
    pool.Release(nullptr);
    EXPECT_TRUE(foreign->activeSelf());
    EXPECT_EQ(foreign->parent(), getRoot);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(pool.CountAll(), 0);
}

TEST_F(PoolTest, WithoutAnActiveParentCopiesGoUnderTheTemplatesParent) {
    EngineObjectPool pool;
    pool.Init(PoolTemplate(effect), nullptr, nullptr);
    SceneObject* object = pool.Get();
    EXPECT_EQ(object->parent(), holder);
    pool.Release(object);
    EXPECT_EQ(object->parent(), holder) << "no parent for idle objects: it stays";

    EngineObjectPool parsed;
    parsed.Init(PoolTemplate(Parsed("Spark")), releaseRoot, nullptr);
    SceneObject* spark = parsed.Get();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->name(), "Spark");
    EXPECT_EQ(spark->parent(), nullptr) << "a parsed template has no parent";
    EXPECT_NE(spark->FindChild("Glow"), nullptr);
}

TEST_F(PoolTest, ReleaseAllDestroyIdleAndClear) {
    EngineObjectPool pool;
    pool.Init(PoolTemplate(effect), releaseRoot, getRoot);
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 4; ++i) objects.push_back(pool.Get());
    pool.Release(objects[0]);
    pool.ReleaseAll();
    EXPECT_EQ(pool.CountInactive(), 4);
    for (auto* o : objects) EXPECT_FALSE(o->activeSelf());

    pool.Get();
    pool.DestroyIdle();
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);

    pool.Destroy(objects[3]);  // the one handed out last is the one still in use
    EXPECT_EQ(pool.CountAll(), 0);
    pool.Get();
    pool.Get();
    pool.Clear();
    EXPECT_EQ(pool.CountAll(), 0);
    EXPECT_EQ(getRoot->childCount(), 0);
    EXPECT_EQ(releaseRoot->childCount(), 0);
    EXPECT_TRUE(effect->alive()) << "the template is not the pool's";
}

TEST_F(PoolTest, ATemplatePathThatCannotBeLoadedGivesNothing) {
    MemoryLoader loader;
    EngineObjectPool pool;
    pool.Init(loader, "Missing/Thing", releaseRoot, getRoot);
    EXPECT_EQ(log.Count(LogType::Error, "[EngineObjectPool]"), 1);
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_EQ(pool.CountAll(), 0);

    EngineObjectPool loaded;
    loaded.Init(loader, "Effects/Boom", releaseRoot, getRoot);
    SceneObject* boom = loaded.Get();
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->name(), "Boom");
    EXPECT_EQ(boom->parent(), getRoot);

    EngineObjectPool orphan;
    orphan.Init(PoolTemplate(effect), releaseRoot, getRoot);
    host->Destroy(effect);
    EXPECT_EQ(orphan.Get(), nullptr) << "the template was destroyed";
    orphan.Dispose();
}

class CountingItem : public PoolableObject {
public:
    static inline std::vector<std::string> hooks;

protected:
    void OnPreInit() override { hooks.push_back("preinit"); }
    void OnDispose() override { hooks.push_back("dispose"); }
    void OnGet() override { hooks.push_back("get"); }
    void OnRelease() override { hooks.push_back("release"); }
};

class ComponentPoolTest : public PoolTest {
protected:
    ComponentPoolTest() { CountingItem::hooks.clear(); }
};

TEST_F(ComponentPoolTest, HooksFollowTheItemsLife) {
    ComponentPool<CountingItem> pool(PoolTemplate(effect), releaseRoot, getRoot);
    auto item = pool.Get();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->InUse());
    EXPECT_TRUE(item->object()->activeSelf());
    EXPECT_EQ(item->object()->parent(), getRoot);
    EXPECT_EQ(CountingItem::hooks, (std::vector<std::string>{"preinit", "get"}));

    pool.Release(item);
    EXPECT_FALSE(item->InUse());
    EXPECT_FALSE(item->object()->activeSelf());
    EXPECT_EQ(item->object()->parent(), releaseRoot);
    EXPECT_EQ(pool.Get(), item);
    auto second = pool.Get();
    EXPECT_NE(second, item);
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountActive(), 2);

    CountingItem::hooks.clear();
    pool.Clear();
    EXPECT_EQ(CountingItem::hooks, (std::vector<std::string>{"dispose", "dispose"}));
    EXPECT_EQ(pool.CountAll(), 0);
    EXPECT_EQ(item->object(), nullptr) << "its scene object was destroyed";
}

TEST_F(ComponentPoolTest, TheInUseFlagNotTheActiveFlagMakesAnItemIdle) {
    ComponentPool<CountingItem> pool(PoolTemplate(effect), releaseRoot, getRoot);
    auto item = pool.Get();
    item->object()->SetActive(false);
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_NE(pool.Get(), item) << "an item in use is not handed out again";

    pool.Release(item);
    pool.DestroyIdle();
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_FALSE(pool.Contains(item));
    ComponentPool<CountingItem> other(PoolTemplate(effect), releaseRoot, getRoot);
    pool.Release(other.Get());
    EXPECT_EQ(other.CountActive(), 1);
}

TEST_F(ComponentPoolTest, AnItemWhoseObjectWasDestroyedElsewhereIsDisposedAndDropped) {
    ComponentPool<CountingItem> pool(PoolTemplate(effect), releaseRoot, getRoot);
    auto item = pool.Get();
    pool.Release(item);
    host->Destroy(item->object());
    EXPECT_EQ(pool.CountAll(), 0);
    CountingItem::hooks.clear();
    auto fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, item);
    EXPECT_EQ(CountingItem::hooks, (std::vector<std::string>{"dispose", "preinit", "get"}));
    EXPECT_FALSE(pool.Contains(item));

    auto destroyed = pool.Get();
    pool.Destroy(destroyed);
    EXPECT_EQ(destroyed->object(), nullptr);
    EXPECT_EQ(pool.CountAll(), 1);
}

TEST_F(PoolTest, TheGroupMakesOnePoolPerPath) {
    MemoryLoader loader;
    ObjectPoolGroup group;
    group.SetLoader([&loader](std::string_view path) { return loader.SyncLoadPrefab(path); });
    group.SetRoots(releaseRoot, getRoot);
    int gets = 0;
    group.SetCallbacks(nullptr, [&](SceneObject*) { ++gets; }, nullptr);

    SceneObject* boom = group.Get("Effects/Boom");
    SceneObject* star = group.Get("Effects/Star");
    SceneObject* boom2 = group.Get("Effects/Boom");
    EXPECT_EQ(group.poolCount(), 2u);
    EXPECT_EQ(loader.loads["Effects/Boom"], 1);
    EXPECT_EQ(group.CountAll(), 3);
    EXPECT_EQ(gets, 3);
    EXPECT_EQ(boom->parent(), getRoot);

    group.Release(star);
    EXPECT_FALSE(star->activeSelf());
    group.Release("Effects/Unknown", boom);
    group.Release("Effects/Star", boom);  // not that pool's object
    EXPECT_TRUE(boom->activeSelf());
    group.Release("Effects/Boom", boom);
    EXPECT_FALSE(boom->activeSelf());
    SceneObject* loose = host->CreateObject("Loose");
    group.Release(loose);
    EXPECT_TRUE(loose->activeSelf());

    EXPECT_EQ(group.Get("Effects/Boom"), boom);
    EXPECT_EQ(group.Get("Missing/Thing"), nullptr);
    group.Clear();
    EXPECT_EQ(group.poolCount(), 0u);
    EXPECT_FALSE(boom2->alive());
}

}  // namespace
