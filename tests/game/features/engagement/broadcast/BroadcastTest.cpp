// The broadcast banner with its switch on, on the host's virtual clock: the
// queue's order, the "Check In" text, the start of the second text, the exit
// of a long text, the reopening after a hide, and the replies and posts it
// ignores.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/MainThreadMsg.h"
#include "framework/module/ModuleMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/FeatureScreenTest.h"
#include "game/features/engagement/broadcast/BroadcastModel.h"
#include "game/features/engagement/broadcast/BroadcastUICtrl.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/protocol/LoginMessages.h"

namespace {

using ProjectApp::BroadcastModel;
using ProjectApp::BroadcastUI;
using ProjectApp::Protocol::S2C_broadcast_data;

// Follows a broadcast from the posted record to the text that scrolls across the banner, frame by
// frame on a virtual clock. Record builds a post with just a priority and a default text, and the
// fixture's Post sends it to the enabled controller. The text then waits in the model's priority
// queue until one of the banner's two fields is free to take it. StepUntilActive brings a field to
// its first scrolling frame, so that the position and time checks start from a known point. The
// last test uses a plainer fixture and leaves the controller's switch at its default.
S2C_broadcast_data Record(int pri, const std::string& text) {
    S2C_broadcast_data record;
    record.pri = pri;
    record.msg.emplace().def = text;
    return record;
}

class BroadcastTest : public featuretest::FeatureScreenTest {
protected:
    BroadcastTest() {
        StartLoginModels();
        model = std::make_shared<BroadcastModel>();
        // The model is registered under its name before the controller is initialised, so it is
        // already there when the first record arrives.
        ZendricCore::ModuleMgr::Instance().RegisterModel(BroadcastModel::kModelName, model);
        model->Init();
        ProjectApp::GameCommonHelper::Instance().Init();
        // Set before Init: a controller that is initialised with the switch off does not react to
        // posts, as the last test of the file shows.
        ctrl.SetEnabledFlag(true);
        ctrl.Init();
    }
    ~BroadcastTest() override {
        CloseScreens();
        ctrl.Dispose();
    }

    // The payload holds the record itself. The receiver goes by the type inside the std::any, so a
    // payload of another type is logged and dropped instead of being converted.
    void Post(const S2C_broadcast_data& record) {
        ZendricCore::CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::LocalBroadcast, std::any(record));
    }
    // Null while no banner is open. A frame can close the banner, so the tests ask again after
    // stepping and do not keep the pointer.
    BroadcastUI* banner() const { return ctrl.screen(); }
    // Compares the field objects and not their texts, so two fields with equal texts stay
    // distinct. It needs an open banner, which its callers check first.
    bool IsActive(const engine::Ref<engine::GuiTextField>& field) const {
        for (const auto& active : banner()->activeFields())
            if (active.get() == field.get()) return true;
        return false;
    }
    // Frames of `step` seconds until the field scrolls; false after `limit` frames.
    bool StepUntilActive(const engine::Ref<engine::GuiTextField>& field, float step, int limit) {
        // The check comes before the frame, so a field that already scrolls costs no time. With a
        // limit of 10 there are at most 10 frames and 11 looks, the last one after the loop.
        for (int i = 0; i < limit; ++i) {
            if (banner() && IsActive(field)) return true;
            Frame(step);
        }
        return banner() && IsActive(field);
    }

    std::shared_ptr<BroadcastModel> model;
    ProjectApp::BroadcastUICtrl ctrl;
};

TEST_F(BroadcastTest, RecordsThatWaitTogetherShowHighestPriorityFirstInArrivalOrder) {
    // With focus the first post would open the banner at once, as it does in the tests below, and
    // the order of a full queue could not be seen.
    host->SetFocus(false);
    Post(Record(1, "one"));
    Post(Record(5, "five-a"));
    Post(Record(5, "five-b"));
    Post(Record(3, "three"));
    EXPECT_EQ(banner(), nullptr) << "without focus the texts wait";
    std::vector<int> pris;
    for (const S2C_broadcast_data& queued : model->queue()) pris.push_back(queued.pri);
    // Traced: 1 goes in first, five-a goes ahead of it, five-b goes behind its equal five-a, and 3
    // lands between the fives and the 1.
    EXPECT_EQ(pris, (std::vector<int>{5, 5, 3, 1}));

    host->SetFocus(true);
    ZendricCore::MainThreadDispatcher::Instance()->Dispatch(ZendricCore::MainThreadMsg::ApplicationFocusGained, true);
    // A frame of zero seconds lets the pending work run without moving the clock.
    Frame(0.0f);
    ASSERT_NE(banner(), nullptr) << "regained focus opens the banner";
    EXPECT_EQ(OpenCount("BroadcastUI"), 1);
    EXPECT_EQ(banner()->uiInfo.layer, ZendricCore::UILayer::Highest);
    ASSERT_TRUE(StepUntilActive(banner()->firstText, 0.1f, 10));
    EXPECT_EQ(banner()->firstText->text(), "five-a");
    // The text five-a is absent from the rest because the first field took it out of the queue.
    // Taking texts ends when the model returns an empty optional.
    std::vector<std::string> rest;
    while (std::optional<std::string> text = model->TakeNextText()) rest.push_back(*text);
    EXPECT_EQ(rest, (std::vector<std::string>{"five-b", "three", "one"}));
}

TEST_F(BroadcastTest, ACheckInTextCongratulatesThePlayerNamedAfterTheSlash) {
    struct Case {
        bool gifts;
        const char* text;
        const char* shown;
    };
    // The name is the part between the first slash and the next one, so "Check In/Ann/extra" still
    // gives Ann. Without a slash, with an empty name or with a prefix in other letter case the
    // text stays as it came. The gifts switch changes the reward named in a check-in text and
    // leaves other texts alone.
    const Case cases[] = {
        {false, "Check In/Ann", "Congratulations on Ann get 18000 diamonds"},
        {true, "Check In/Ann", "Congratulations on Ann get $1 cash gift"},
        {false, "Check In/Ann/extra", "Congratulations on Ann get 18000 diamonds"},
        {false, "Check In", "Check In"},
        {false, "Check In/", "Check In/"},
        {false, "check in/Ann", "check in/Ann"},
        {true, "Big prize/today", "Big prize/today"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The switch is set again for each case, because it would otherwise carry over from the
        // case before.
        SetGiftsSwitch(c.gifts);
        EXPECT_EQ(BroadcastModel::FormatBroadcastText(c.text), c.shown);
    }
}

TEST_F(BroadcastTest, TheSecondTextStartsWhenTheFirstHasMovedItsWidthAndTheGapIn) {
    const std::string first(25, 'a');  // 25 characters at font size 24: 300 pixels
    Post(Record(2, first));
    Post(Record(2, "second"));
    Post(Record(2, "third"));
    ASSERT_NE(banner(), nullptr);
    ASSERT_TRUE(StepUntilActive(banner()->firstText, 0.25f, 10));
    EXPECT_EQ(banner()->firstText->width(), 300.0f);
    EXPECT_EQ(banner()->firstText->y(), 61.0f);
    // 50 pixels a frame from 640: the second text starts at the frame that brings the first to 90.
    ASSERT_TRUE(StepUntilActive(banner()->secondText, 0.25f, 20));
    // Eleven frames of 50 pixels give 640 - 550 = 90. The right end of the first text is then at
    // 90 + 300 = 390, which leaves a gap of 250 pixels to the second text at 640.
    EXPECT_EQ(banner()->firstText->x(), 90.0f);
    EXPECT_EQ(banner()->secondText->x(), 640.0f);
    EXPECT_EQ(banner()->secondText->text(), "second");
    // Two fields: the third text waits until the first has left.
    EXPECT_EQ(model->queue().size(), 1u);
    Frame(0.25f);
    EXPECT_EQ(banner()->secondText->x(), 590.0f);
    EXPECT_EQ(model->queue().size(), 1u);
    // The first text is at 40 now and has left at -300, which takes 7 more frames of 50 pixels.
    // The bound of 40 frames ends the loop if the field is never reused.
    for (int i = 0; i < 40 && banner()->firstText->text() != "third"; ++i) {
        EXPECT_TRUE(banner()->activeFields().size() <= 2u);
        Frame(0.25f);
    }
    EXPECT_EQ(banner()->firstText->text(), "third") << "the first field took the third text once it was free";
    EXPECT_TRUE(model->queue().empty());
}

TEST_F(BroadcastTest, AThousandPixelTextLeavesAfterEightPointTwoSecondsAndTheBannerCloses) {
    Post(Record(1, std::string(100, 'w')));
    ASSERT_NE(banner(), nullptr);
    // The field exists only once the banner is open, so the size is set after the post. It is set
    // before the field starts, so that the text scrolls with its new width.
    banner()->firstText->SetFontSize(20);  // 100 characters at 10 pixels each: 1000 pixels
    ASSERT_TRUE(StepUntilActive(banner()->firstText, 0.2f, 10));
    ASSERT_EQ(banner()->firstText->width(), 1000.0f);
    ASSERT_EQ(banner()->firstText->x(), 640.0f);
    // 40 pixels a frame of 0.2 s: (640 + 1000) / 200 = 8.2 s.
    int frames = 0;
    // The banner is tested before IsActive looks into it, and the bound of 100 frames ends the
    // loop if the text never leaves.
    while (banner() && IsActive(banner()->firstText) && frames < 100) {
        Frame(0.2f);
        ++frames;
        // After 40 frames the text is at 640 - 1600 = -960, with its last 40 pixels still to go.
        // Frame 41 brings it to -1000, its full width, and frees the field.
        if (frames == 40) {
            EXPECT_EQ(banner()->firstText->x(), -960.0f);
        }
    }
    EXPECT_EQ(frames, 41);
    EXPECT_NEAR(frames * 0.2, 8.2, 1e-9);
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(banner()->firstText->x(), 640.0f) << "a free field waits at the start";
    EXPECT_TRUE(banner()->IsHiding());
    // Half a second is longer than the hide of 0.4 seconds. Until the hide is over the banner
    // still exists and only reports that it is hiding.
    Advance(0.5f);
    EXPECT_EQ(banner(), nullptr);
    EXPECT_EQ(OpenCount("BroadcastUI"), 0);
}

TEST_F(BroadcastTest, RecordsDuringTheHideReopenTheBannerOnePointFiveSecondsAfterTheLast) {
    Post(Record(1, "hi"));
    ASSERT_NE(banner(), nullptr);
    // A banner whose queue and fields are empty starts to hide by itself; the loop steps up to
    // that moment and the next record must fall into the hide.
    for (int i = 0; i < 100 && !banner()->IsHiding(); ++i) Frame(0.25f);
    ASSERT_TRUE(banner()->IsHiding());
    Post(Record(1, "during the hide"));
    Frame(0.25f);
    ASSERT_NE(banner(), nullptr);
    ASSERT_TRUE(banner()->IsHiding()) << "the hide takes 0.4 s";
    Post(Record(1, "later in the hide"));  // 0.25 s after the first: the one timer starts again
    // Five frames are 1.25 s after the second record but 1.5 s after the first. A timer that still
    // counted from the first record would have opened the banner by now, so finding none shows
    // that the second record restarted it.
    for (int i = 0; i < 5; ++i) Frame(0.25f);
    EXPECT_EQ(banner(), nullptr) << "1.25 s after the last record: the hidden banner is gone, none is open yet";
    Frame(0.25f);
    ASSERT_NE(banner(), nullptr) << "1.5 s after the last record";
    EXPECT_EQ(OpenCount("BroadcastUI"), 1);
    ASSERT_TRUE(StepUntilActive(banner()->firstText, 0.25f, 10));
    // Both records have priority 1, so the earlier one is shown first even though the later one
    // set the time of the reopening.
    EXPECT_EQ(banner()->firstText->text(), "during the hide");
}

TEST_F(BroadcastTest, ARefusedReplyAMissingDatumOrAWrongPayloadIsLoggedAndIgnored) {
    // Four replies that must not reach the queue: one with an error although its data is complete,
    // one without data, one without a message, and one whose message has a French text but no
    // default. The last two are covered by the same log line about a missing text.
    Deliver<ProjectApp::Protocol::S2C_broadcast>(
        R"({"type":"S2C_broadcast","err":"NO","data":{"pri":1,"msg":{"def":"refused"}}})");
    Deliver<ProjectApp::Protocol::S2C_broadcast>(R"({"type":"S2C_broadcast"})");
    Deliver<ProjectApp::Protocol::S2C_broadcast>(R"({"type":"S2C_broadcast","data":{"pri":4}})");
    Deliver<ProjectApp::Protocol::S2C_broadcast>(R"({"type":"S2C_broadcast","data":{"pri":4,"msg":{"FR":"x"}}})");
    ZendricCore::CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::LocalBroadcast,
                                                     std::any(std::string("not a record")));
    EXPECT_TRUE(model->queue().empty());
    EXPECT_EQ(banner(), nullptr);
    EXPECT_TRUE(log.Contains("S2C_broadcast with an error: ignored"));
    EXPECT_TRUE(log.Contains("S2C_broadcast without data: ignored"));
    EXPECT_TRUE(log.Contains("a broadcast without a text: ignored"));
    EXPECT_TRUE(log.Contains("a local broadcast without a broadcast record: ignored"));

    // A good reply after the refused ones shows that the controller still listens. The gifts
    // switch is not set in this test, and the text names the diamonds.
    Deliver<ProjectApp::Protocol::S2C_broadcast>(
        R"({"type":"S2C_broadcast","data":{"pri":1,"msg":{"def":"Check In/Bo"},"pg":"x"}})");
    ASSERT_NE(banner(), nullptr);
    ASSERT_TRUE(StepUntilActive(banner()->firstText, 0.1f, 10));
    EXPECT_EQ(banner()->firstText->text(), "Congratulations on Bo get 18000 diamonds");
}

// As shipped the banner's switch is off: its controller listens to nothing.
class ShippedBroadcastTest : public qxtest::WindowScreenTest {};

TEST_F(ShippedBroadcastTest, WithTheSwitchOffNothingIsQueuedAndNoBannerOpens) {
    auto model = std::make_shared<BroadcastModel>();
    ZendricCore::ModuleMgr::Instance().RegisterModel(BroadcastModel::kModelName, model);
    // The model is registered and initialised as usual, so the empty queue below is owed to the
    // controller's switch and not to a missing model.
    model->Init();
    ProjectApp::BroadcastUICtrl ctrl;
    EXPECT_FALSE(ctrl.isEnabled());
    ctrl.Init();
    // Both ways in are tried: a record that would be queued, and the direct request to open the
    // banner.
    ZendricCore::CtrlDispatcher::Instance().Dispatch(ProjectApp::CtrlMsg::LocalBroadcast, std::any(Record(3, "x")));
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(ProjectApp::UICtrlMsg::OpenBroadcast, std::any{});
    Frame(0.1f);
    EXPECT_TRUE(model->queue().empty());
    EXPECT_EQ(OpenCount("BroadcastUI"), 0);
    ctrl.Dispose();
}

}  // namespace
