// The history of cards in review, the rules screen with its feedback button,
// and the openings of the side screens from the character screen's buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterScreenTest.h"

namespace {

using ProjectApp::UICtrlMsg;
using ProjectApp::KV511_CharactorRedeem::character_BalanceItem;

// Drives the side screens from the redeem screen: a test opens that screen, taps one of its
// buttons and lets 0.4 seconds pass before it reads the side screen from its controller. The
// records and the feedback requests it checks are held by the shared fixture.
class CharacterSideScreensTest : public charactertest::CharacterScreenTest {};

// Rows follow the stored order; a record without its card, or not in review, is left out.
TEST_F(CharacterSideScreensTest, TheHistoryListsTheCardsInReviewWithTheirGame) {
    // Of these five, card 1 is left out because its state is 2, and 99 because the fixture's table
    // has no such card. The remaining order 4, 3, 2 runs against the IDs, so a list sorted by
    // ascending ID would fail.
    std::vector<ProjectApp::CharacterData> records{
        {4, 3, 1, 0, "", "2026/01/02 10:00:00"}, {1, 2, 2, 0, "", ""},
        {99, 3, 1, 0, "", "2026/01/03 11:00:00"}, {3, 3, 3, 0, "", "2026/01/04 12:00:00"},
        {2, 3, 1, 0, "", "2026/01/05 13:00:00"}};
    // Replaces the seeded records before any screen is opened, so the history is built from these
    // alone.
    local->SetCharacterRedeemDataList(records);
    RedeemScreen();
    EXPECT_TRUE(Click(RedeemScreen().binding()->btn_history.get()));
    Advance(0.4f);
    ASSERT_NE(balanceCtrl.screen(), nullptr);
    auto& list = *balanceCtrl.screen()->binding()->list_history;
    std::vector<std::string> rows;
    for (int i = 0; i < list.numChildren(); ++i) {
        // The list hands out plain GUI objects; the cast gives access to the row's text fields.
        auto& row = *dynamic_cast<character_BalanceItem*>(list.GetChildAt(i));
        rows.push_back(row.txt_requestTime->text() + " | " + row.txt_gameName->text() + " | " +
                       row.txt_characterName->text() + " | " + row.txt_state->text());
    }
    // The game comes from the card's type in the table: card 4 has type 3, so its row names game
    // 3.
    EXPECT_EQ(rows, (std::vector<std::string>{"2026/01/02 10:00:00 | Roblox | Builder | In Review",
                                              "2026/01/04 12:00:00 | Free Fire | Racer | In Review",
                                              "2026/01/05 13:00:00 | Mobile legends | Dragon | In Review"}));
    EXPECT_TRUE(Click(balanceCtrl.screen()->binding()->btn_close.get()));
    Advance(0.4f);
    EXPECT_EQ(OpenCount("CharacterBalanceUI"), 0);
    // Closing the history leaves the redeem screen under it open.
    EXPECT_EQ(OpenCount("CharactorRedeemUI"), 1);
}

TEST_F(CharacterSideScreensTest, TheRulesAskForTheFeedbackPageWithoutAnAddress) {
    EXPECT_TRUE(Click(RedeemScreen().binding()->btn_desc.get()));
    Advance(0.4f);
    ASSERT_NE(descCtrl.screen(), nullptr);
    auto& v = *descCtrl.screen()->binding();
    EXPECT_TRUE(Click(v.btn_feedback.get()));
    // Comparing the whole vector also proves that one tap sends exactly one request.
    EXPECT_EQ(feedbacks, std::vector<std::string>{""});
    EXPECT_NE(Picture().find("[FEEDBACK]"), std::string::npos) << Picture();
    Post(UICtrlMsg::CloseCharacterDesc);
    Advance(0.4f);
    EXPECT_EQ(OpenCount("CharacterDescUI"), 0);
    // Opening again by message shows that the controller still listens after its screen was
    // closed.
    Post(UICtrlMsg::OpenCharacterDesc);
    Advance(0.4f);
    EXPECT_EQ(OpenCount("CharacterDescUI"), 1);
}

}  // namespace
