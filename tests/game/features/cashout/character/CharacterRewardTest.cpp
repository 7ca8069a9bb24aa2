// The character reveal and its claim: the buy against the gift-card balance,
// the video claim answered once, twice, late or not at all, the move of the
// record, the effect of a grade "S" card and the card's flight.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CharacterScreenTest.h"
#include "framework/ui/UIDefine.h"
#include "game/ui/rewards/RewardFlyTargets.h"

namespace {

using ProjectApp::UICtrlMsg;

class CharacterRewardTest : public charactertest::CharacterScreenTest {
protected:
    ProjectApp::KV511_CharactorRedeem::com_characterReward& view() { return *rewardCtrl.screen()->binding(); }
};

// A buy takes the price whole with its claim, or nothing with a toast.
TEST_F(CharacterRewardTest, ABuyTakesThePriceOnlyWhenTheBalanceCoversIt) {
    const struct {
        int32_t balance;
        int32_t after;
        bool claimed;
    } cases[] = {{0, 0, false}, {999, 999, false}, {1000, 0, true}, {2500, 1500, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        Record(1) = ProjectApp::CharacterData{1, 0, 0, 0, "", ""};
        toasts.clear();
        cards->SetAmazon(c.balance);
        ASSERT_NE(OpenReward(1), nullptr);
        EXPECT_EQ(view().btn_buy->txt_price->text(), "1000 gift cards");
        EXPECT_TRUE(Click(view().btn_buy.get()));
        Frame(0.05f);
        EXPECT_EQ(cards->GetAmazon(), c.after);
        EXPECT_EQ(Record(1).characterCount, c.claimed ? 1 : 0);
        EXPECT_EQ(Record(1).finishState, c.claimed ? 1 : 0);
        EXPECT_EQ(toasts, c.claimed ? std::vector<std::string>{} : std::vector<std::string>{"No Enough Money!"});
        EXPECT_EQ(OpenCount("CharacterRewardUI"), c.claimed ? 0 : 1);
        rewardCtrl.CloseUI({});
        Advance(1.0f);
    }
}

// Card 1 takes two claims: the first starts its wait, the second completes it at once.
TEST_F(CharacterRewardTest, TheClaimThatReachesTheCardsCountMakesItRedeemableWithoutAWait) {
    cards->SetAmazon(5000);
    ASSERT_NE(OpenReward(1), nullptr);
    EXPECT_TRUE(Click(view().btn_buy.get()));
    EXPECT_EQ(Record(1).finishState, 1);
    EXPECT_EQ(Record(1).characterWaitTime, 1);
    EXPECT_EQ(Record(1).characterTimeText, "00:00:59");
    EXPECT_GE(refreshes, 1);

    Record(1).finishState = 0;  // the wait served
    Record(1).characterWaitTime = 0;
    Advance(1.0f);
    ASSERT_NE(OpenReward(1), nullptr);
    EXPECT_TRUE(Click(view().btn_buy.get()));
    EXPECT_EQ(Record(1).characterCount, 2);
    EXPECT_EQ(Record(1).finishState, 2);
    EXPECT_EQ(cards->GetAmazon(), 3000);

    // A card that is no longer claimable is not bought again.
    Post(UICtrlMsg::OpenCharacterReward, ProjectApp::CharacterData(Record(1)));
    Frame(0.05f);
    ASSERT_NE(rewardCtrl.screen(), nullptr);
    rewardCtrl.screen()->Buy();
    EXPECT_EQ(cards->GetAmazon(), 3000);
    EXPECT_EQ(Record(1).characterCount, 2);
}

TEST_F(CharacterRewardTest, AVideoAnsweredTwicePaysOneClaim) {
    ASSERT_NE(OpenReward(3), nullptr);
    EXPECT_TRUE(Click(view().btn_video.get()));
    EXPECT_EQ(videosShown, 1);
    const std::optional<uint64_t> ticket = rewardCtrl.pendingTicket();
    ASSERT_TRUE(ticket.has_value());
    AnswerVideo(true);
    AnswerVideo(true);
    rewardCtrl.OnVideoResult(*ticket, true);
    Advance(1.0f);
    EXPECT_EQ(Record(3).characterCount, 1);
    EXPECT_EQ(Record(3).finishState, 1);
    EXPECT_EQ(cards->GetAmazon(), 0);
    EXPECT_EQ(OpenCount("CharacterRewardUI"), 0);
}

TEST_F(CharacterRewardTest, AFailedVideoPaysNothingAndKeepsTheScreen) {
    ASSERT_NE(OpenReward(3), nullptr);
    EXPECT_TRUE(Click(view().btn_video.get()));
    AnswerVideo(false);
    Advance(1.0f);
    EXPECT_EQ(Record(3).characterCount, 0);
    EXPECT_EQ(OpenCount("CharacterRewardUI"), 1);
    EXPECT_FALSE(rewardCtrl.pendingTicket().has_value());
}

// The player watched the video: its late answer pays the card it was for,
// once, without a screen to fly from; an answer to no request pays nothing.
TEST_F(CharacterRewardTest, AVideoAnsweredAfterTheScreenClosedPaysOnce) {
    ASSERT_NE(OpenReward(3), nullptr);
    EXPECT_TRUE(Click(view().btn_video.get()));
    const uint64_t ticket = *rewardCtrl.pendingTicket();
    rewardCtrl.OnVideoResult(ticket + 1, true);  // no such request
    EXPECT_EQ(Record(3).characterCount, 0);

    rewardCtrl.CloseUI({});
    Frame(0.05f);
    EXPECT_EQ(rewardCtrl.screen(), nullptr);
    AnswerVideo(true);
    AnswerVideo(true);
    Advance(1.0f);
    EXPECT_EQ(Record(3).characterCount, 1);
    EXPECT_EQ(Record(3).finishState, 1);
}

// Bought while the video played: the video's answer finds the card waiting and pays nothing more.
TEST_F(CharacterRewardTest, AVideoAnsweredAfterTheCardMovedOnPaysNothing) {
    cards->SetAmazon(1000);
    ASSERT_NE(OpenReward(3), nullptr);
    EXPECT_TRUE(Click(view().btn_video.get()));
    EXPECT_TRUE(Click(view().btn_buy.get()));
    EXPECT_EQ(Record(3).characterCount, 1);
    AnswerVideo(true);
    Advance(1.0f);
    EXPECT_EQ(Record(3).characterCount, 1);
    EXPECT_EQ(Record(3).finishState, 1);
    EXPECT_EQ(cards->GetAmazon(), 0);
}

TEST_F(CharacterRewardTest, AVideoAnswerAfterDisposePaysNothing) {
    ASSERT_NE(OpenReward(3), nullptr);
    EXPECT_TRUE(Click(view().btn_video.get()));
    rewardCtrl.Dispose();
    AnswerVideo(true);
    Advance(1.0f);
    EXPECT_EQ(Record(3).characterCount, 0);
    rewardCtrl.Init();
}

TEST_F(CharacterRewardTest, TheRevealTurnsTheCardAndOnlyAnSCardLightsItsEffect) {
    const struct {
        int32_t id;
        int grade;
        bool effect;
    } cases[] = {{1, 0, false}, {3, 1, false}, {2, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Post(UICtrlMsg::OpenCharacterReward, ProjectApp::CharacterData(Record(c.id)));
        Frame(0.02f);
        ASSERT_NE(rewardCtrl.screen(), nullptr);
        auto& card = *view().com_revealedCard;
        EXPECT_EQ(card.ctrl_face->selectedIndex(), 0);
        EXPECT_EQ(card.ctrl_grade->selectedIndex(), c.grade);
        EXPECT_EQ(card.ldr_card->url(), "ui://KV511_CharactorRedeem/gameID_" + std::to_string(c.id));
        Advance(0.6f);
        EXPECT_EQ(card.ctrl_face->selectedIndex(), 1);
        EXPECT_NEAR(card.rotationY(), 0, 1e-3);
        EXPECT_NEAR(card.scale().x, 1, 1e-3);
        engine::SceneObject* effect = rewardCtrl.screen()->effect();
        EXPECT_EQ(effect != nullptr, c.effect);
        if (effect) {
            EXPECT_EQ(card.graph_effect->nativeObject(), effect);
            EXPECT_EQ(effect->childCount(), 2);
        }
        rewardCtrl.CloseUI({});
        Frame(0.05f);
    }
}

// The flight belongs to the card: it goes on after the screen closed and ends
// at the target; the effect is hidden while the card flies.
TEST_F(CharacterRewardTest, TheCardFliesToItsTargetAfterTheScreenClosed) {
    cards->SetAmazon(1000);
    ProjectApp::RewardFlyTargets::Current().characterRedeemPoint = {100, 900};
    ASSERT_NE(OpenReward(2), nullptr);
    const engine::Ref<engine::SceneObject> effect = rewardCtrl.screen()->effect()->ref();
    const engine::Ref<engine::GuiObject> card = view().com_revealedCard->ref();
    EXPECT_TRUE(Click(view().btn_buy.get()));
    EXPECT_EQ(rewardCtrl.screen(), nullptr);
    EXPECT_TRUE(!effect || !effect->activeInHierarchy());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->parent(), mgr().GetLayerContainer(ZendricCore::UILayer::Animation));
    Advance(0.2f);
    ASSERT_TRUE(card);
    EXPECT_LT(card->scale().x, 1.0f);
    Advance(0.3f);
    EXPECT_FALSE(card) << "the card is disposed when it arrives";
    Advance(0.5f);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Record(2).finishState, 2);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(CharacterRewardTest, ACardTakenAwayWhileItFliesEndsItsFlightQuietly) {
    cards->SetAmazon(1000);
    ASSERT_NE(OpenReward(1), nullptr);
    const engine::Ref<engine::GuiObject> card = view().com_revealedCard->ref();
    EXPECT_TRUE(Click(view().btn_buy.get()));
    ASSERT_TRUE(card);
    Advance(0.1f);
    mgr().GetLayerContainer(ZendricCore::UILayer::Animation)->RemoveChildren(0, -1, true);
    Advance(1.0f);
    EXPECT_FALSE(card);
    EXPECT_EQ(Record(1).characterCount, 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(CharacterRewardTest, AnOpenWithoutTheRecordIsIgnored) {
    Post(UICtrlMsg::OpenCharacterReward);
    Post(UICtrlMsg::OpenCharacterGameID);
    Frame(0.05f);
    EXPECT_EQ(rewardCtrl.screen(), nullptr);
    EXPECT_EQ(gameIdCtrl.screen(), nullptr);
}

}  // namespace
