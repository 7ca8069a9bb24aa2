// The encouragement banner: only combos of exactly 5, 10, 15 and 20 show a
// banner, each with its sound; a banner showing is not replaced, though the
// new combo's sound plays; the ready-go banner; the banner closes itself
// once its transition has played.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayScreenTest.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/board/MergeData.h"
#include "game/board/screens/EncourageUICtrl.h"
#include "game/defs/GameWorldMsg.h"
#include "game/defs/UICtrlMsg.h"

namespace {

using namespace ProjectApp;

class EncourageTest : public overlaytest::OverlayScreenTest {
protected:
    EncourageTest() { ctrl.Init(); }
    ~EncourageTest() override {
        // Closes the banner while the controller, a member of this class, still exists and has not
        // been disposed.
        CloseScreens();
        ctrl.Dispose();
    }

    // Sends the message straight to the game dispatcher, so no board is needed. Only the combo
    // varies; the cell is fixed at (2, 2).
    static void MergeStep(int combo) {
        ZendricCore::GameDispatcher::Instance().Dispatch(GameWorldMsg::MergeStepDone,
                                                         ZendricCore::Payload{MergeData{combo, BoardCell{2, 2}}});
    }
    // Gives an empty string when the view, its binding or its loader is missing, so a test can
    // compare with "" for no banner.
    std::string BannerUrl() const {
        EncourageUI* banner = ctrl.view();
        auto* v = banner ? banner->binding() : nullptr;
        return v && v->ldr_word ? v->ldr_word->url() : std::string{};
    }

    EncourageUICtrl ctrl;
};

TEST_F(EncourageTest, OnlyTheListedCombosShowABanner) {
    struct Case {
        int combo;
        const char* url;   // empty: no banner
        const char* clip;  // empty: no sound
    };
    // Each combo with a banner stands between its neighbours, such as 4 and 6 around 5, so a range
    // check in place of an exact match would fail. 25 shows that the multiples of five stop
    // counting after 20.
    const Case cases[] = {
        {1, "", ""},
        {4, "", ""},
        {5, "ui://G501_encourage/combo5", "Audio/music_good_5"},
        {6, "", ""},
        {9, "", ""},
        {10, "ui://G501_encourage/combo10", "Audio/music_great_10"},
        {11, "", ""},
        {14, "", ""},
        {15, "ui://G501_encourage/combo15", "Audio/music_Excellent_15"},
        {16, "", ""},
        {19, "", ""},
        {20, "ui://G501_encourage/combo20", "Audio/music_Amazing_20"},
        {21, "", ""},
        {25, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        clips.clear();
        MergeStep(c.combo);
        EXPECT_EQ(BannerUrl(), c.url);
        // The expected state follows from the url: an empty one means that the screen must be
        // closed.
        EXPECT_EQ(IsOpen(EncourageUI::ScreenName), *c.url != '\0');
        EXPECT_EQ(clips, *c.clip ? std::vector<std::string>{c.clip} : std::vector<std::string>{});
        // A banner left showing would not be replaced, so the next case would read this case's
        // url.
        ctrl.CloseUI({});
        CloseScreens();
    }
}

TEST_F(EncourageTest, ABannerShowingIsNotReplacedButTheSoundPlays) {
    MergeStep(5);
    // Drops the sound of combo 5, so the check below sees only what combo 10 played.
    clips.clear();
    MergeStep(10);
    EXPECT_EQ(BannerUrl(), "ui://G501_encourage/combo5");
    EXPECT_EQ(clips, std::vector<std::string>{"Audio/music_great_10"});
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 1);
}

TEST_F(EncourageTest, WithoutAWordItIsTheReadyGoBanner) {
    // The empty payload carries no word, which selects the go picture and its sound.
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenEncourage, ZendricCore::Payload{});
    EXPECT_EQ(BannerUrl(), "ui://G501_encourage/go");
    EXPECT_EQ(clips, std::vector<std::string>{"Audio/readygo"});
}

TEST_F(EncourageTest, TheBannerClosesItselfAfterItsTransition) {
    MergeStep(15);
    ASSERT_TRUE(IsOpen(EncourageUI::ScreenName));
    Advance(1.0f);
    EXPECT_TRUE(IsOpen(EncourageUI::ScreenName));
    // Brings the total to 2.5: the banner must outlast 1.0 and be gone by 2.5, without the test
    // fixing the exact length.
    Advance(1.5f);
    EXPECT_FALSE(IsOpen(EncourageUI::ScreenName));
    EXPECT_EQ(ctrl.view(), nullptr);
    // A later combo shows a banner again.
    MergeStep(20);
    EXPECT_EQ(BannerUrl(), "ui://G501_encourage/combo20");

    // No time is advanced after this message, so the view must be gone at once, without waiting
    // for the transition.
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseEncourage, ZendricCore::Payload{});
    EXPECT_EQ(ctrl.view(), nullptr);
}

}  // namespace
