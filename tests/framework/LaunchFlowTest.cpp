/*
 * Drives the start-up facade LaunchFlow and checks the messages it sends through AppDispatcher.
 * The fixture appends what arrives to one shared list with the scaled time of arrival, so a test
 * calls the facade, steps frames and reads order, text and timing from that list. Calls without
 * smoothing or delay must show up at once, while smoothed and delayed ones need frames in which
 * scaled time moves on.
 */
#include <gtest/gtest.h>

#include "framework/core/AppRoots.h"
#include "framework/core/AppConst.h"
#include "framework/tasks/DelayActionQueue.h"
#include "framework/app/LaunchFlow.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;

namespace {

// Records every AppMsg of the start-up facade with the scaled time it arrived at.
class LaunchFlowTest : public qxtest::FrameworkTest {
protected:
    struct Seen {
        uint32_t id;
        std::string value;
        float at;
    };
    std::vector<Seen> seen;

    LaunchFlowTest() {
        for (uint32_t id : {AppMsg::LaunchProgressText, AppMsg::LaunchProgressValue, AppMsg::LaunchProgressComplete,
                            AppMsg::CloseLoading, AppMsg::OpenLoading, AppMsg::ShowToast, AppMsg::ShowAlert,
                            AppMsg::OpenGameLoading, AppMsg::ShowConfirm}) {
            // The callback receives only the payload, so the id is captured. An int becomes
            // decimal text, which is why 60 is compared as "60"; a payload of another type, such
            // as the confirm request, leaves the value empty.
            AppDispatcher::Instance().AddListener(id, AppDispatcher::Callback([this, id](const Payload& p) {
                std::string v;
                if (auto* s = std::any_cast<std::string>(&p)) v = *s;
                if (auto* i = std::any_cast<int>(&p)) v = std::to_string(*i);
                seen.push_back({id, v, host->time().time});
            }));
        }
    }
    // Steps frames of 1/90 s until `seconds` of scaled time have passed.
    void RunFor(float seconds) {
        // The end lies on the scaled clock, so the loop needs a time scale above zero. The test at
        // scale zero counts frames instead.
        const float end = host->time().time + seconds;
        while (host->time().time < end) Frame(1.0f / 90.0f);
    }
};

TEST_F(LaunchFlowTest, UnsmoothedStepReportsAtOnce) {
    LaunchFlow::ReportProgress(LaunchStep::PreferencesInit, false);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].id, AppMsg::LaunchProgressText);
    EXPECT_EQ(seen[0].value, "PreferencesInit");
    EXPECT_EQ(seen[1].id, AppMsg::LaunchProgressValue);
    EXPECT_EQ(seen[1].value, "60");
    EXPECT_EQ(LaunchFlow::CurrentStep(), LaunchStep::PreferencesInit);
}

TEST_F(LaunchFlowTest, SmoothedReportsAreSpreadOneFrameStepApart) {
    // The expected times below are absolute, so they rely on the scaled clock still standing at 0
    // when the first report is scheduled.
    Frame(0.0f);
    LaunchFlow::SetProgressValue(20, true);
    LaunchFlow::SetProgressValue(25, true);
    LaunchFlow::SetProgressValue(30, true);
    LaunchFlow::CompleteProgress(true);
    RunFor(0.8f);
    std::vector<std::pair<std::string, float>> values;
    for (const auto& s : seen) values.push_back({s.value, s.at});
    ASSERT_EQ(values.size(), 4u);
    const float step = 1.0f / 45.0f;
    const float tolerance = 1.0f / 90.0f + 1e-4f;  // a report arrives in the first frame at or after its due time
    EXPECT_EQ(values[0].first, "20");
    EXPECT_NEAR(values[0].second, step, tolerance);
    EXPECT_EQ(values[1].first, "25");
    EXPECT_NEAR(values[1].second, 2 * step, tolerance);
    EXPECT_EQ(values[2].first, "30");
    EXPECT_NEAR(values[2].second, 3 * step, tolerance);
    EXPECT_EQ(seen[3].id, AppMsg::LaunchProgressComplete);
    // Three reports have pushed the delay to 3/45 s; the completion waits 0.5 s and two steps
    // more, so it is due at 0.067 + 0.5 + 0.044 = 0.611 s, within the 0.8 s that were run.
    EXPECT_NEAR(values[3].second, 3 * step + 0.5f + 2 * step, tolerance);
    EXPECT_FLOAT_EQ(LaunchFlow::SmoothingDelay(), 0.0f) << "the completion sets the delay back";

    seen.clear();
    const float start = host->time().time;
    LaunchFlow::SetProgressValue(80, true);
    RunFor(0.1f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].at - start, step, tolerance) << "the next report starts again one step out";
}

TEST_F(LaunchFlowTest, UnsmoothedCompletionLeavesTheDelayAndSmoothedOnesStopAtScaleZero) {
    LaunchFlow::SetProgressValue(20, true);
    const float delay = LaunchFlow::SmoothingDelay();
    // No frame has run since the smoothed report, so that one is still waiting and the completion
    // is the single entry in the list.
    LaunchFlow::CompleteProgress(false);
    EXPECT_FLOAT_EQ(LaunchFlow::SmoothingDelay(), delay);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].id, AppMsg::LaunchProgressComplete);

    seen.clear();
    host->SetTimeScale(0);
    // Thirty frames of 0.05 s make 1.5 s of unscaled time, far more than the 1/45 s the report
    // waits for.
    for (int i = 0; i < 30; ++i) Frame(0.05f);
    EXPECT_TRUE(seen.empty()) << "scheduled reports stand still while the time scale is 0";
    host->SetTimeScale(1);
    RunFor(0.1f);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(LaunchFlowTest, DelayedCloseTwiceClosesOnce) {
    LaunchFlow::CloseLoading(true);
    RunFor(0.2f);
    LaunchFlow::CloseLoading(true);
    RunFor(1.0f);
    // The count shows that two delayed requests 0.2 s apart merge into one message, not which of
    // the two requests survived.
    int closes = 0;
    for (const auto& s : seen) closes += s.id == AppMsg::CloseLoading;
    EXPECT_EQ(closes, 1);
    LaunchFlow::CloseLoading(false);
    EXPECT_EQ(seen.back().id, AppMsg::CloseLoading);
}

TEST_F(LaunchFlowTest, RequestsBecomeMessages) {
    bool confirmed = false;
    // This listener works beside the fixture's recording one. It confirms from inside the
    // dispatch, so the flag is already set when ShowConfirm returns, with no frame in between.
    AppDispatcher::Instance().AddListener(AppMsg::ShowConfirm, AppDispatcher::Callback([](const Payload& p) {
        auto req = PayloadOr<std::shared_ptr<ConfirmRequest>>(p, nullptr);
        ASSERT_TRUE(req);
        EXPECT_EQ(req->confirmLabel, "更新");
        req->onConfirm();
    }));
    LaunchFlow::ShowConfirm("new version", "更新", "退出", Action<>([&] { confirmed = true; }), Action<>());
    EXPECT_TRUE(confirmed);
    LaunchFlow::ShowToast("hello");
    LaunchFlow::ShowAlert("Login server error!");
    LaunchFlow::OpenLoading();
    // Counting from the end skips the confirm request, which the fixture recorded first.
    EXPECT_EQ(seen[seen.size() - 3].value, "hello");
    EXPECT_EQ(seen[seen.size() - 2].value, "Login server error!");
    EXPECT_EQ(seen.back().id, AppMsg::OpenLoading);

    int hooks = 0;
    LaunchFlow::InvokeStartUpHook();  // unset: nothing
    AppConst::StartUpHook = [&] { ++hooks; };
    LaunchFlow::InvokeStartUpHook();
    EXPECT_EQ(hooks, 1);
}

}  // namespace
