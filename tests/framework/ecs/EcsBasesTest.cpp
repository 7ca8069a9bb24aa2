/*
 * Drives small entities, systems and worlds built on the ECS base classes through a test host, and
 * checks the exact order of their hooks. Entities, the system and the world append short strings
 * to one shared trace, which each test takes and compares after a step. The host calls the world's
 * hooks, and the world passes them on to its system and then walks its entities. Additions and
 * removals are queued in the entity list and take effect when it is applied.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ecs/BaseComponent.h"
#include "framework/ecs/BaseComponentDelay.h"
#include "framework/ecs/BaseECSSystem.h"
#include "framework/ecs/BaseECSWorld.h"
#include "framework/ecs/BaseEntity.h"
#include "framework/ecs/BaseEntityDelay.h"
#include "framework/ecs/BaseMonoComponent.h"
#include "framework/ecs/BaseMonoComponentDelay.h"
#include "framework/util/containers/SafeList.h"
#include "support/TestHost.h"

using namespace ZendricCore;

namespace {

using Trace = std::vector<std::string>;

class TestEntity : public BaseEntityDelay {
public:
    TestEntity(uint32_t entityId, Trace& trace) : trace_(&trace) { id = entityId; }

    std::string Name() const { return "e" + std::to_string(id); }
    void Init() override { trace_->push_back(Name() + ".init"); }
    void Dispose() override { trace_->push_back(Name() + ".dispose"); }
    // Records the visit before running the hook, so whatever the hook causes appears later in the
    // trace: "e1.visit" comes before "e4.init". An empty std::function would throw when called,
    // hence the check.
    void Visit() {
        trace_->push_back(Name() + ".visit");
        if (onVisit) onVisit();
    }

    std::function<void()> onVisit;

private:
    Trace* trace_;
};

// A system that is handed its world and sets itself up in its constructor.
class MoveSystem : public BaseECSSystem {
public:
    // The base and trace_ are initialised before the body runs, so Init() can already write to the
    // trace. A virtual call made in a constructor stops at this class, so an override of Init() in
    // a further subclass would not run here.
    MoveSystem(BaseECSWorld* world, Trace& trace) : BaseECSSystem(world), trace_(&trace) { Init(); }

    void Dispose() override { trace_->push_back("move.dispose"); }
    void OnUpdate() override { trace_->push_back("move.update"); }
    void OnLateUpdate() override { trace_->push_back("move.late"); }
    void OnFixedUpdate() override { trace_->push_back("move.fixed"); }

protected:
    void Init() override { trace_->push_back("move.init"); }

private:
    Trace* trace_;
};

// A world as a game builds one: it creates its system in its creation hook,
// forwards its step hooks, and walks its entities each frame, dropping the ones
// marked removed once the walk is over.
class TestWorld : public BaseECSWorld {
public:
    explicit TestWorld(Trace& trace) : trace_(&trace) {}

    // The world owns the entity through owned_, while the list holds a plain pointer. Init() runs
    // at once, but the entity joins the walk only after the next entities.Apply().
    TestEntity* Spawn(uint32_t id) {
        owned_.push_back(std::make_unique<TestEntity>(id, *trace_));
        TestEntity* entity = owned_.back().get();
        entity->Init();
        entities.AddLater(entity);
        return entity;
    }
    // Only queues the removal. The entity stays allocated until DropRemoved() disposes and frees
    // it, so pointers to it hold until the walk ends.
    void Remove(TestEntity* entity) { entities.RemoveLater(entity); }

    std::unique_ptr<MoveSystem> move;
    SafeList<TestEntity*> entities;

protected:
    void OnWorldCreate() override {
        trace_->push_back("world.create");
        // The system is made after the "world.create" entry because its constructor writes
        // "move.init" straight away.
        move = std::make_unique<MoveSystem>(this, *trace_);
    }
    void OnWorldStart() override { trace_->push_back("world.start"); }
    void OnWorldFrame() override {
        trace_->push_back("world.frame");
        move->OnUpdate();
        for (TestEntity* entity : entities) {
            // Skips an entity that was removed earlier in this same walk and is still in the list.
            if (!entity->IsRemoved()) entity->Visit();
        }
        DropRemoved();
    }
    void OnWorldLateFrame() override {
        trace_->push_back("world.late");
        move->OnLateUpdate();
    }
    void OnWorldFixedStep() override {
        trace_->push_back("world.fixed");
        move->OnFixedUpdate();
    }
    // Deliberately disposes nothing: the bases leave that to the derived world.
    void OnWorldDestroy() override { trace_->push_back("world.destroy"); }

private:
    // Must run outside the walk, since it changes the list and frees entities. The marked ones are
    // gathered before Apply(), which takes them out of the list and lets the queued additions in.
    // Dispose() comes before the erase because erasing from owned_ destroys the entity, and
    // pointers a caller kept to it dangle from then on.
    void DropRemoved() {
        std::vector<TestEntity*> removed;
        for (TestEntity* entity : entities) {
            if (entity->IsRemoved()) removed.push_back(entity);
        }
        entities.Apply();
        for (TestEntity* entity : removed) {
            entity->Dispose();
            std::erase_if(owned_, [entity](const auto& e) { return e.get() == entity; });
        }
    }

    Trace* trace_;
    std::vector<std::unique_ptr<TestEntity>> owned_;
};

class EcsBasesTest : public qxtest::HostTest {
protected:
    EcsBasesTest() {
        // One fixed step in a frame of 0.5 s, none in a frame of 0.25 s.
        host->SetFixedDeltaTime(0.5f);
        // The cap lies above the 0.5 s frames used here, so they count in full.
        host->SetMaximumDeltaTime(1.0f);
    }
    // The host goes first: its destroy hooks may still write to the trace.
    ~EcsBasesTest() override { host.reset(); }

    // Each call returns only what was recorded since the last one. A moved-from vector has
    // unspecified contents, so it is cleared explicitly before reuse.
    Trace Take() {
        Trace taken = std::move(trace);
        trace.clear();
        return taken;
    }

    Trace trace;
};

TEST_F(EcsBasesTest, WorldHooksFollowTheHostLifeCycle) {
    auto* object = host->CreateObject("world");
    auto* world = object->AddComponent<TestWorld>(trace);
    // The create hook has run by the time AddComponent returns, whereas the start hook waits for
    // the first frame.
    EXPECT_EQ(Take(), (Trace{"world.create", "move.init"}));

    Frame(0.5f);
    EXPECT_EQ(Take(), (Trace{"world.start", "world.fixed", "move.fixed", "world.frame", "move.update", "world.late",
                             "move.late"}));
    Frame(0.25f);
    EXPECT_EQ(Take(), (Trace{"world.frame", "move.update", "world.late", "move.late"}));

    world->SetEnabled(false);
    Frame(0.25f);  // the fixed step due in this frame passes the disabled world by
    EXPECT_EQ(Take(), Trace{});
    world->SetEnabled(true);
    // The 0.25 s frame before the disabling and the one during it added up to a full 0.5 s step.
    // This frame begins the next step at 0.25 s, so no fixed hook runs, and the missed one is not
    // made up.
    Frame(0.25f);
    EXPECT_EQ(Take(), (Trace{"world.frame", "move.update", "world.late", "move.late"}));

    // Destroying the world disposes nothing by itself, and its systems' handle empties.
    MoveSystem* move = world->move.get();
    EXPECT_EQ(move->world.get(), world);
    host->Destroy(object);
    EXPECT_EQ(Take(), (Trace{"world.destroy"}));
    EXPECT_EQ(move->world.get(), nullptr);
    // A 0.5 s frame would bring start, fixed, frame and late hooks to a live world, so the empty
    // trace shows that the destroyed one gets none.
    Frame(0.5f);
    EXPECT_EQ(Take(), Trace{});
}

TEST_F(EcsBasesTest, WorldOnAnInactiveObjectWaitsForActivation) {
    auto* object = host->CreateObject("world");
    object->SetActive(false);
    object->AddComponent<TestWorld>(trace);
    Frame(0.5f);
    EXPECT_EQ(Take(), Trace{});

    object->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"world.create", "move.init"}));
    // The earlier 0.5 s frame used up its fixed step while the object was inactive. Only 0.25 s
    // has built up since, so the start hook is followed directly by the frame hook.
    Frame(0.25f);
    EXPECT_EQ(Take(), (Trace{"world.start", "world.frame", "move.update", "world.late", "move.late"}));
}

// Entities removed or added while the world walks them wait for the end of the walk.
TEST_F(EcsBasesTest, EntitiesChangeSafelyDuringAWalk) {
    auto* world = host->CreateObject("world")->AddComponent<TestWorld>(trace);
    TestEntity* e1 = world->Spawn(1);
    TestEntity* e2 = world->Spawn(2);
    world->Spawn(3);
    // Spawned entities are only queued. Without this the first walk would find an empty list, and
    // e1's hook would not run.
    world->entities.Apply();
    e1->onVisit = [world, e1, e2] {
        world->Remove(e2);
        world->Spawn(4);
        // Makes the hook run once. It has to come last, because clearing the function destroys the
        // running lambda and its captures.
        e1->onVisit = nullptr;
    };
    // Throws away the setup entries, from "world.create" to "e3.init", so the next comparison
    // covers the frame alone.
    Take();

    // In this walk e2 is skipped and e4 is initialised but not visited. Once e3 has been visited,
    // e2 is disposed, still ahead of the late hooks.
    Frame(0.5f);
    EXPECT_EQ(Take(), (Trace{"world.start", "world.fixed", "move.fixed", "world.frame", "move.update", "e1.visit",
                             "e4.init", "e3.visit", "e2.dispose", "world.late", "move.late"}));
    Frame(0.5f);
    EXPECT_EQ(Take(), (Trace{"world.fixed", "move.fixed", "world.frame", "move.update", "e1.visit", "e3.visit",
                             "e4.visit", "world.late", "move.late"}));
    // Three entities, less e2 and plus e4, leaves e1, e3 and e4.
    EXPECT_EQ(world->entities.size(), 3u);
}

// The bases hold no state beyond their fields, and their hooks do nothing.
TEST_F(EcsBasesTest, BasesStartEmptyAndDoNothing) {
    struct PlainEntity : BaseEntity {};
    struct MarkedEntity : BaseEntityDelay {};
    struct PlainComponent : BaseComponent {};
    struct MarkedComponent : BaseComponentDelay {};
    struct LooseSystem : BaseECSSystem {
        // Init() is protected in a system, so this wrapper lets the test call the base version.
        void RunInit() { Init(); }
    };
    struct BareWorld : BaseECSWorld {};

    PlainEntity plain;
    MarkedEntity marked;
    EXPECT_EQ(plain.id, 0u);
    EXPECT_EQ(plain.type, 0);
    EXPECT_EQ(marked.id, 0u);
    EXPECT_EQ(marked.type, 0);
    EXPECT_FALSE(marked.IsRemoved());
    marked.SetIsRemoved(true);
    EXPECT_TRUE(marked.IsRemoved());

    PlainComponent component;
    MarkedComponent markedComponent;
    EXPECT_EQ(component.baseEntity, nullptr);
    EXPECT_EQ(markedComponent.baseEntity, nullptr);
    EXPECT_FALSE(markedComponent.IsRemoved());

    auto* object = host->CreateObject("entity");
    auto* mono = object->AddComponent<BaseMonoComponent>();
    auto* monoDelay = object->AddComponent<BaseMonoComponentDelay>();
    EXPECT_EQ(mono->baseEntity, nullptr);
    EXPECT_EQ(monoDelay->baseEntity, nullptr);
    // Set before the Dispose() calls below, so the final checks can show that disposing leaves
    // these links alone.
    mono->baseEntity = &plain;
    monoDelay->baseEntity = &marked;

    LooseSystem loose;
    EXPECT_FALSE(loose.world);
    auto* bare = host->CreateObject("bare world")->AddComponent<BareWorld>();
    MoveSystem bound(bare, trace);
    EXPECT_EQ(bound.world.get(), bare);
    // A null world is accepted and leaves the handle empty, just like the default constructor
    // above.
    MoveSystem unbound(nullptr, trace);
    EXPECT_FALSE(unbound.world);

    // Drops anything logged during setup, so the last check covers only the hooks called from here
    // on.
    log.Clear();
    plain.Init();
    plain.Dispose();
    marked.Init();
    marked.Dispose();
    component.Dispose();
    markedComponent.Dispose();
    mono->Dispose();
    monoDelay->Dispose();
    loose.RunInit();
    loose.OnUpdate();
    loose.OnLateUpdate();
    loose.OnFixedUpdate();
    loose.Dispose();
    // Two 0.5 s frames take the bare world through its start, fixed, frame and late hooks with
    // nothing overridden, and destroying it then covers the last hook.
    host->StepFrames(2, 0.5f);
    host->Destroy(bare->owner());
    Frame();
    EXPECT_EQ(plain.id, 0u);
    EXPECT_EQ(mono->baseEntity, &plain);
    EXPECT_EQ(monoDelay->baseEntity, &marked);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
