// The rate-us screen: the stars a tap lights, the store page for four stars
// or more, the thanks toast for fewer, and the flag that keeps it from being
// offered again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InGameScreenTest.h"
#include "game/board/screens/RateUI.h"
#include "game/board/screens/RateUICtrl.h"
#include "game/defs/UICtrlMsg.h"

namespace {

using namespace ProjectApp;

class RateTest : public screentest::InGameScreenTest {
protected:
    RateTest() { ctrl.Init(); }
    ~RateTest() override {
        mgr().CloseAllUI();
        ctrl.Dispose();
    }

    // The returned view belongs to the open screen, so the reference must not be used after the
    // screen closes. The check is an EXPECT because ASSERT works only in functions that return
    // void.
    G116_rate::com_rateUs& Open() {
        Post(UICtrlMsg::OpenRate);
        EXPECT_NE(ctrl.screen(), nullptr);
        return *ctrl.screen()->binding();
    }
    // The index counts from 0, and a child that isn't a star gives null.
    static G116_rate::btn_star* Star(G116_rate::com_rateUs& view, int index) {
        return dynamic_cast<G116_rate::btn_star*>(view.list_stars->GetChildAt(index));
    }
    // One number for each star from left to right: 0 is unlit, 1 is lit.
    static std::vector<int> Pages(G116_rate::com_rateUs& view) {
        std::vector<int> pages;
        for (int i = 0; i < view.list_stars->numChildren(); ++i) pages.push_back(Star(view, i)->ctrl_lit->selectedIndex());
        return pages;
    }

    RateUICtrl ctrl;
};

TEST_F(RateTest, OpeningRecordsTheAskAndShowsFiveUnlitStars) {
    EXPECT_FALSE(local->IsRate());
    auto& view = Open();
    // Opening the screen is enough to set the flag; no star has to be tapped.
    EXPECT_TRUE(local->IsRate());
    EXPECT_EQ(Pages(view), (std::vector<int>{0, 0, 0, 0, 0}));
    const auto& info = ctrl.screen()->uiInfo;
    EXPECT_EQ(info.layer, ZendricCore::UILayer::Top);
    EXPECT_TRUE(info.isMask && info.isBlockWorldInput && info.isOpenAnim && info.isCloseAnim);
    // A second request while the screen is open doesn't stack another one.
    Post(UICtrlMsg::OpenRate);
    EXPECT_EQ(OpenCount("RateUI"), 1);
}

TEST_F(RateTest, AStarLightsTheStarsUpToItAndAnswers) {
    const struct {
        int star;  // 1-based
        std::vector<int> pages;
        int storeOpenings;
        std::vector<std::string> toasts;
    } cases[] = {
        {1, {1, 0, 0, 0, 0}, 0, {"Thank for your feedback."}},
        {3, {1, 1, 1, 0, 0}, 0, {"Thank for your feedback."}},
        {4, {1, 1, 1, 1, 0}, 1, {}},
        {5, {1, 1, 1, 1, 1}, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        // The record is emptied in place because the channel keeps a pointer to it. From the
        // second case on the rate flag is already set, and the open message still shows the
        // screen.
        channel = {};
        auto& view = Open();
        // The screen closes right after its answer; the pages are read at the answer.
        std::vector<int> pagesAtAnswer;
        channel.onAnswer = [&] { pagesAtAnswer = Pages(view); };
        // Star 4 is child 3: the tap lights children 0 to 3, giving {1, 1, 1, 1, 0}, one store
        // opening and no toast.
        Click(Star(view, c.star - 1));
        EXPECT_EQ(pagesAtAnswer, c.pages);
        EXPECT_EQ(channel.storeOpenings, c.storeOpenings);
        EXPECT_EQ(channel.toasts, c.toasts);
        EXPECT_EQ(OpenCount("RateUI"), 0);
        EXPECT_EQ(ctrl.screen(), nullptr);
        // The callback refers to this round's view and pages, so it must be gone before they are.
        channel.onAnswer = nullptr;
    }
}

TEST_F(RateTest, AStarOutsideTheListAsksForFeedbackAndStaysOpen) {
    auto& view = Open();
    // The close button isn't in the star list, so it stands for a tap with no valid star.
    ctrl.screen()->SelectStar(view.btn_close.get());
    EXPECT_EQ(channel.toasts, (std::vector<std::string>{"Please give us feedback."}));
    EXPECT_EQ(channel.storeOpenings, 0);
    EXPECT_EQ(Pages(view), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(OpenCount("RateUI"), 1);
}

TEST_F(RateTest, ClosingWithoutATapStillCountsAfterARestartOfTheApplication) {
    Click(Open().btn_close.get());
    EXPECT_EQ(OpenCount("RateUI"), 0);
    EXPECT_TRUE(channel.toasts.empty());

    // A new data controller has to read the flag back from storage, which stands for the restart.
    // It stays in local because the fixture's destructor disposes whatever is there.
    local->Dispose();
    local = std::make_shared<KVLocalDataCtrl>();
    local->Init();
    EXPECT_TRUE(local->IsRate());
}

}  // namespace
