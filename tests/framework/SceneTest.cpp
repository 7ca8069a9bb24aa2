/*
 * Checks scene switching, coroutine waits and time texts by stepping the host's frames by hand.
 * The test scenes and the dispatcher listeners write short notes into one journal, reached through
 * g_log, and a test takes the journal out and compares it, which shows both what happened and in
 * which order. What a switch does to the assets is found by polling after a frame. The fixture
 * sets g_log, so it has to exist before a scene is entered.
 */
#include <gtest/gtest.h>

#include "engine/io/Memory.h"
#include "framework/assets/ResMgr.h"
#include "framework/core/AppRoots.h"
#include "framework/time/CoroutineMgr.h"
#include "framework/scene/SceneMgr.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/util/time/TimeUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

// Points at the journal of the running fixture, as the scene hooks and listeners have no link to
// it. Note needs a live fixture.
std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) { g_log->push_back(s); }

class TestScene : public BaseScene {
public:
    explicit TestScene(int id) : id_(id) {}
    int SceneId() const override { return id_; }
    int GetPreloadGroup() const override { return id_; }
    AssetLoader* GetAssetLoader() override { return nullptr; }

protected:
    void OnEnter() override { Note("enter " + std::to_string(id_)); }
    void OnLeave() override { Note("leave " + std::to_string(id_)); }
    void OnSceneReady(const std::any& data) override {
        Note("ready " + std::to_string(id_) + " " + PayloadOr<std::string>(data, "-"));
    }

private:
    int id_;
};

class SceneTest : public qxtest::FrameworkTest {
protected:
    SceneTest() {
        g_log = &journal;
        // The messages go into the same journal as the scene hooks, so their place between enter,
        // leave and ready can be compared. A SceneReady without an int would show as -1.
        for (uint32_t id : {AppMsg::OpenLoading, AppMsg::SceneReady}) {
            AppDispatcher::Instance().AddListener(id, AppDispatcher::Callback([id](const Payload& p) {
                Note(id == AppMsg::OpenLoading ? "loading" : "SceneReady " + std::to_string(PayloadOr<int>(p, -1)));
            }));
        }
    }
    ~SceneTest() override {
        // The host goes first, while the journal still exists, so a note made during its teardown
        // has somewhere to go.
        host.reset();
        g_log = nullptr;
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    // Notes what the switch did to the assets since the last call.
    void NoteAssets() {
        // An empty dynamic list alone proves nothing, as it is also empty before a test adds to
        // it. The "Shared" entry must be cached as well, which also shows that the clearing spares
        // it. The flag limits this to one note per test.
        if (ResMgr::Instance().GetDynamicPaths().empty() && ResMgr::Instance().HasCachedAsset("Shared")) {
            if (!cleared) Note("clear cache");
            cleared = true;
        }
        if (engine::Memory::garbageCollections() != collections) {
            collections = engine::Memory::garbageCollections();
            Note("unload");
        }
    }
    void Step(float dt) {
        Frame(dt);
        NoteAssets();
    }
    std::vector<std::string> journal;
    bool cleared = false;
    int collections = engine::Memory::garbageCollections();
    SceneMgr& scenes = SceneMgr::Instance();
};

TEST_F(SceneTest, InitialAndOrdinarySwitches) {
    scenes.InitialMain();
    EXPECT_TRUE(Take().empty()) << "nothing registered: nothing happens";
    for (int id : {0, 1, 2}) scenes.RegisterScene(std::make_shared<TestScene>(id));
    auto duplicate = std::make_shared<TestScene>(1);
    scenes.RegisterScene(duplicate);
    EXPECT_NE(scenes.GetScene(1), duplicate.get()) << "the first registration of an id wins";

    scenes.InitialMain();
    EXPECT_EQ(Take(), (std::vector<std::string>{"loading", "enter 0"}));
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"SceneReady 0", "ready 0 -"})) << "one frame later";

    scenes.SwitchScene(1);
    Take();
    for (int i = 0; i < 20; ++i) Frame(0.05f);
    Take();
    ResMgr::Instance().AddDynamicAsset("Scene", nullptr);
    ResMgr::Instance().AddCachedAsset("Shared", nullptr);
    // Takes up the collections of the earlier switch now, so that the "unload" noted later belongs
    // to the switch to scene 2.
    NoteAssets();
    Take();
    scenes.SwitchScene(2, std::string("payload"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"leave 1", "loading", "enter 2"}));
    Step(0.05f);
    EXPECT_TRUE(Take().empty()) << "the 0.1 s wait";
    // 0.05 + 0.06 = 0.11 s passes the 0.1 s wait, and the clearing and the collection show up in
    // the same frame.
    Step(0.06f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"clear cache", "unload"}));
    Step(0.05f);
    EXPECT_TRUE(Take().empty()) << "waits for the unload";
    Step(0.05f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"SceneReady 2", "ready 2 payload"}));
    EXPECT_EQ(scenes.CurrentSceneId(), 2);

    scenes.SwitchScene(2);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[SceneMgr]Set Scene Failed: Switch Repetitive Scene"), 1);
    scenes.SwitchScene(9);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[SceneMgr]No Have This Scene: 9"), 1);
}

TEST_F(SceneTest, CoroutineManagerWaits) {
    auto* mgr = CoroutineMgr::Instance();
    int ran = 0;
    mgr->WaitForFrames(0, Action<>([&] { ++ran; }));
    EXPECT_EQ(ran, 1) << "a count of 0 runs at once";
    mgr->WaitForFrames(2, Action<>([&] { ++ran; }));
    Frame();
    EXPECT_EQ(ran, 1);
    Frame();
    EXPECT_EQ(ran, 2);

    auto stopped = mgr->WaitForFrames(1, Action<>([&] { ran += 100; }));
    mgr->StopRoutine(stopped);
    Frame();
    EXPECT_EQ(ran, 2);

    int frame = 0;
    int firedAt = -1;
    // The loop variable doubles as the condition and is captured by reference, so the job sees the
    // number of the frame being run. Frames 6 and 7 would overwrite firedAt if the action fired
    // again.
    auto job = CoroutineMgr::StartJobUntil([&] { return frame >= 5; }, Action<>([&] { firedAt = frame; }));
    for (frame = 1; frame <= 3; ++frame) Frame();
    EXPECT_EQ(firedAt, -1) << "nothing runs until the routine is started";
    mgr->StartRoutine(std::move(job));
    for (frame = 4; frame <= 7; ++frame) Frame();
    EXPECT_EQ(firedAt, 5) << "in the routine pass of the frame where the condition holds";

    std::any got;
    // The extra argument comes back through the callback; any_cast throws if it arrives empty or
    // as another type.
    mgr->StartRoutine(CoroutineMgr::StartJobUntil([] { return true; },
                                                  Action<const std::any&>([&](const std::any& v) { got = v; }),
                                                  std::any(7)));
    Frame();
    EXPECT_EQ(std::any_cast<int>(got), 7);
}

TEST_F(SceneTest, TimeTextsAndUniqueNames) {
    struct Case {
        std::string got, want;
    };
    // The clock formats drop larger units: 3725 s is 1 h 2 min 5 s and gives "02:05", and 90061 s
    // loses its day in "01:01:01". The duration text keeps the day but then leaves out the
    // seconds.
    const Case cases[] = {
        {TimeUtil::FormatMinSec(-1), "0"},
        {TimeUtil::FormatMinSec(59), "00:59"},
        {TimeUtil::FormatMinSec(3600), "00:00"},
        {TimeUtil::FormatMinSec(3725), "02:05"},
        {TimeUtil::FormatHourMinSec(90061), "01:01:01"},
        {TimeUtil::FormatDurationText(0), "0"},
        {TimeUtil::FormatDurationText(5), "05秒"},
        {TimeUtil::FormatDurationText(3725), "01时02分05秒"},
        {TimeUtil::FormatDurationText(90061), "1天01时01分"},
        {TimeUtil::FormatDurationText(-3), "-3"},
        {TimeUtil::PadTwoDigits(7), "07"},
        {TimeUtil::PadTwoDigits(10), "10"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);

    // 14:07:09 UTC, eight hours ahead, is 22:07:09 local, the time seen in both the names and the
    // seconds of the day.
    host->SetWallClock(std::make_unique<engine::ManualWallClock>(engine::FromCivil(2024, 3, 5, 14, 7, 9) * 1000));
    host->SetTimeZone(std::make_unique<engine::FixedTimeZone>(8 * 3600));
    const std::string a = FileNameUtil::MakeUniqueName("t");
    const std::string b = FileNameUtil::MakeUniqueName("t");
    EXPECT_EQ(a, "t1_20240305220709");
    EXPECT_EQ(b, "t2_20240305220709") << "same second, another counter";
    EXPECT_EQ(TimeUtil::GetDaySeconds(), 22 * 3600 + 7 * 60 + 9);

    // Three outcomes stay apart: -1 means no message came, -2 a payload that is not a float, 0 the
    // expected scale.
    float announced = -1;
    AppDispatcher::Instance().AddListener(AppMsg::TimeScaleChanged, AppDispatcher::Callback([&](const Payload& p) {
        announced = PayloadOr<float>(p, -2);
    }));
    TimeScaleUtil::SetTimeScale(0);
    EXPECT_FLOAT_EQ(announced, 0.0f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(TimeScaleUtil::GetDeltaTime(false), 0.0f);
    EXPECT_FLOAT_EQ(TimeScaleUtil::GetDeltaTime(true), 0.1f);
}

}  // namespace
