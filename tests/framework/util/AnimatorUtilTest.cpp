/*
 * Checks the animator helpers on a simulated host that is stepped frame by frame. The fixture
 * builds one object with an animator and a component that records events, and its graph holds
 * three states on layer 0. A test asks for a state, has it evaluated by ApplyNow or by a frame,
 * and then reads the playing clip, its normalized time and the recorded events. The clips are
 * shared between the fixture and the graph, so an event added through the animator can be seen
 * through the fixture's own pointer.
 */
#include "framework/util/engineutil/AnimatorUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/media/Render.h"
#include "framework/util/engineutil/AnimatorHashUtil.h"
#include "support/TestHost.h"

using namespace ZendricCore;

namespace {

// Records the clip events sent to its object.
struct EventSink : engine::Component {
    // Kept in order of arrival, each as method(payload), so Knock with payload 2 reads "Knock(2)".
    std::vector<std::string> calls;
    bool OnMessage(std::string_view method, const std::string& payload) override {
        calls.push_back(std::string(method) + "(" + payload + ")");
        return true;
    }
};

// Each call makes a separate clip without events, so two clips may share a name and still differ
// in length. The override test relies on this.
std::shared_ptr<engine::MotionClip> Clip(std::string name, float length, bool loops) {
    return std::make_shared<engine::MotionClip>(engine::MotionClip{std::move(name), length, loops, {}});
}

class AnimatorUtilTest : public qxtest::HostTest {
protected:
    AnimatorUtilTest() {
        graph = std::make_shared<engine::MotionGraph>("Door");
        graph->AddState(0, "Open", open);
        graph->AddState(0, "Idle", idle);
        // A second clip named idle, 4 s long instead of 2 s. It shows that the length lookup takes
        // the first one listed, and that an override replaces both.
        graph->AddState(0, "IdleAgain", Clip("idle", 4.0f, true));
        object = host->CreateObject("Door");
        sink = object->AddComponent<EventSink>();
        animator = object->AddComponent<engine::StateAnimator>();
        animator->controller = graph;
    }
    // Steps the host n times by dt seconds; five default steps make 0.5 s.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // The clips are built by member initialisers because the constructor body already adds them to
    // the graph.
    std::shared_ptr<engine::MotionClip> open = Clip("open", 1.0f, false);
    std::shared_ptr<engine::MotionClip> idle = Clip("idle", 2.0f, true);
    std::shared_ptr<engine::MotionGraph> graph;
    engine::SceneObject* object = nullptr;
    EventSink* sink = nullptr;
    engine::StateAnimator* animator = nullptr;
};

TEST_F(AnimatorUtilTest, PlayByNameRestartsAndByHashGoesOn) {
    AnimatorUtil::PlayAnimation(animator, "Open");
    // Puts the request into effect before any frame runs, so all five frames below count towards
    // the clip's time.
    AnimatorUtil::ApplyNow(animator);
    EXPECT_TRUE(AnimatorUtil::IsPlaying(animator, "open"));
    Frames(5);
    // Five steps of 0.1 s through a 1 s clip give 0.5; the tolerance absorbs rounding in the
    // summed steps.
    EXPECT_NEAR(AnimatorUtil::GetNormalizedTime(animator), 0.5f, 1e-5f);

    // Asking by hash for the state that already plays leaves its time at 0.5, while asking by name
    // sets it back to 0.
    AnimatorHashUtil::PlayAnimation(animator, AnimatorHashUtil::StateHash("Open"));
    AnimatorUtil::ApplyNow(animator);
    EXPECT_NEAR(AnimatorUtil::GetNormalizedTime(animator), 0.5f, 1e-5f);

    AnimatorUtil::PlayAnimation(animator, "Open");
    AnimatorUtil::ApplyNow(animator);
    EXPECT_FLOAT_EQ(AnimatorUtil::GetNormalizedTime(animator), 0.0f);
}

TEST_F(AnimatorUtilTest, AStateChangeWaitsForTheNextEvaluation) {
    AnimatorUtil::PlayAnimation(animator, "Idle");
    EXPECT_FALSE(AnimatorUtil::IsPlaying(animator, "idle"));
    Frame(0.1f);
    EXPECT_TRUE(AnimatorUtil::IsPlaying(animator, "idle"));
}

TEST_F(AnimatorUtilTest, StatesAndClipsAreLookedUpByName) {
    EXPECT_TRUE(AnimatorUtil::HasState(animator, "Open"));
    EXPECT_FALSE(AnimatorUtil::HasState(animator, "Close"));
    EXPECT_TRUE(AnimatorUtil::HasClip(animator, "idle"));
    // Case counts, and a clip is found by its own name: the state is Idle, its clip is idle.
    EXPECT_FALSE(AnimatorUtil::HasClip(animator, "Idle"));
    EXPECT_EQ(AnimatorUtil::StateHash("Open"), AnimatorHashUtil::StateHash("Open"));
    EXPECT_NE(AnimatorUtil::StateHash("Open"), AnimatorUtil::StateHash("Idle"));
}

TEST_F(AnimatorUtilTest, ClipLengthIsTheFirstListedOrZero) {
    EXPECT_FLOAT_EQ(AnimatorUtil::GetClipLength(animator, "idle"), 2.0f);
    EXPECT_FLOAT_EQ(AnimatorUtil::GetClipLength(animator, "open"), 1.0f);
    // An empty name, an unknown name, a null animator and an animator without a controller all
    // answer 0 instead of failing.
    EXPECT_FLOAT_EQ(AnimatorUtil::GetClipLength(animator, ""), 0.0f);
    EXPECT_FLOAT_EQ(AnimatorUtil::GetClipLength(animator, "close"), 0.0f);
    EXPECT_FLOAT_EQ(AnimatorUtil::GetClipLength(nullptr, "idle"), 0.0f);
    animator->controller = nullptr;
    EXPECT_FLOAT_EQ(AnimatorUtil::GetClipLength(animator, "idle"), 0.0f);
}

TEST_F(AnimatorUtilTest, FrameToNormalizedIsTheFramesShare) {
    EXPECT_FLOAT_EQ(AnimatorUtil::FrameToNormalized(15, 30), 0.5f);
    EXPECT_FLOAT_EQ(AnimatorUtil::FrameToNormalized(30, 30), 1.0f);
}

TEST_F(AnimatorUtilTest, AnEventGoesOnlyToAPlayingClipAndFiresAtItsTime) {
    AnimatorUtil::AddAnimationEvent(animator, "idle", 0.5f, "Knock", 2);
    EXPECT_TRUE(idle->events.empty()) << "idle is listed but not playing";

    AnimatorUtil::PlayAnimation(animator, "Idle");
    AnimatorUtil::ApplyNow(animator);
    // The same call as above now takes effect, because idle is playing.
    AnimatorUtil::AddAnimationEvent(animator, "idle", 0.5f, "Knock", 2);
    ASSERT_EQ(idle->events.size(), 1u);
    // Four frames reach 0.4 s, short of the event; the fifth reaches 0.5 s and fires it.
    Frames(4);
    EXPECT_TRUE(sink->calls.empty());
    Frames(1);
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Knock(2)"}));
    // With the five frames before, this makes 2.6 s, one step past the second firing, so rounding
    // cannot hide it.
    Frames(21);  // the looping clip passes 0.5 s again at 2.5 s
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Knock(2)", "Knock(2)"}));
}

TEST_F(AnimatorUtilTest, OverridesReplaceClipsOfTheSameName) {
    auto slowOpen = Clip("open", 3.0f, false);
    auto* other = host->CreateObject("Gate")->AddComponent<engine::StateAnimator>();
    AnimatorUtil::ShareOverrides(animator, other, {slowOpen});
    EXPECT_FLOAT_EQ(AnimatorUtil::GetClipLength(other, "open"), 3.0f);
    // The source animator keeps its own 1 s clip; only the receiving one sees the override.
    EXPECT_FLOAT_EQ(AnimatorUtil::GetClipLength(animator, "open"), 1.0f);
    EXPECT_EQ(other->controller->base()->name(), "Door");

    auto made = AnimatorUtil::CreateOverrideController(graph, {Clip("idle", 9.0f, true)});
    ASSERT_NE(made, nullptr);
    // One entry for each of the three states. Entries 1 and 2 are both named idle, so the single 9
    // s clip replaces both.
    EXPECT_EQ(made->clips().size(), 3u);
    EXPECT_FLOAT_EQ(made->clips()[1]->length, 9.0f);
    EXPECT_FLOAT_EQ(made->clips()[2]->length, 9.0f);
}

TEST_F(AnimatorUtilTest, AnUnscaledAnimatorRunsWhileTimeIsStopped) {
    AnimatorUtil::PlayAnimation(animator, "Open");
    host->SetTimeScale(0);
    // At time scale 0 these frames add nothing on the default clock. After the switch to the
    // unscaled clock, three more frames bring the 1 s clip to 0.3.
    Frames(3);
    EXPECT_FLOAT_EQ(AnimatorUtil::GetNormalizedTime(animator), 0.0f);
    animator->updateMode = engine::AnimatorClock::Unscaled;
    Frames(3);
    EXPECT_NEAR(AnimatorUtil::GetNormalizedTime(animator), 0.3f, 1e-5f);
}

TEST_F(AnimatorUtilTest, APlayedClipTakesOverLayerZeroOnGameTimeUntilAStatePlays) {
    auto wave = Clip("wave", 1.0f, false);
    wave->events.push_back({0.2f, "Flag", 1});
    animator->updateMode = engine::AnimatorClock::Unscaled;
    AnimatorUtil::PlayClip(animator, wave);
    // Unlike a state request, a played clip counts as playing at once, with no ApplyNow in
    // between.
    EXPECT_TRUE(AnimatorUtil::IsPlaying(animator, "wave"));
    Frames(3);
    EXPECT_NEAR(AnimatorUtil::GetNormalizedTime(animator), 0.3f, 1e-5f);
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Flag(1)"}));
    host->SetTimeScale(0);
    Frames(3);
    EXPECT_NEAR(AnimatorUtil::GetNormalizedTime(animator), 0.3f, 1e-5f) << "the graph runs on game time";

    AnimatorUtil::PlayAnimation(animator, "Idle");
    AnimatorUtil::ApplyNow(animator);
    EXPECT_TRUE(AnimatorUtil::IsPlaying(animator, "idle"));
}

TEST(AnimatorHashUtilTest, PropertyIdsAreTheEnginesShaderIds) {
    EXPECT_EQ(AnimatorHashUtil::PropertyId("_Color"), engine::ShaderProperty::ToId("_Color"));
    EXPECT_NE(AnimatorHashUtil::PropertyId("_Color"), AnimatorHashUtil::PropertyId("_MainTex"));
}

}  // namespace
