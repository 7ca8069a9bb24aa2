// The game-ID entry: the check of the two entries, the refusals with their
// toasts, the submission that puts the card in review, the review page of a
// card already in review, and that the typed ID is neither kept nor logged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterScreenTest.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "game/features/cashout/character/CharacterRecords.h"

namespace {

using ProjectApp::UICtrlMsg;
namespace CharacterRecords = ProjectApp::CharacterRecords;
using Check = ProjectApp::CharacterRecords::GameIdCheck;

// An entry that is blank on either side is refused as blank before the two are compared, so "5123"
// with "" gives Blank and not NotEqual. The comparison is exact: case counts, and outer spaces are
// not trimmed, so " 5123" differs from "5123" while " 51 23 " typed twice is accepted.
TEST(CharacterGameIdCheckTest, BlankAndUnequalEntriesAreRefused) {
    const struct {
        const char* first;
        const char* again;
        Check check;
    } cases[] = {
        {"", "", Check::Blank},
        {"   ", "   ", Check::Blank},
        {"\t ", "\t ", Check::Blank},
        {"5123", "", Check::Blank},
        {"", "5123", Check::Blank},
        {"5123", "  ", Check::Blank},
        {"5123", "5124", Check::NotEqual},
        {"Player", "player", Check::NotEqual},
        {" 5123", "5123", Check::NotEqual},
        {"5123 ", "5123", Check::NotEqual},
        {"5123", "5123", Check::Accepted},
        {" 51 23 ", " 51 23 ", Check::Accepted},
    };
    for (const auto& c : cases) {
        // The quotes make entries of spaces and tabs visible in a failure message.
        SCOPED_TRACE(std::string("'") + c.first + "' '" + c.again + "'");
        EXPECT_EQ(CharacterRecords::CheckGameIds(c.first, c.again), c.check);
    }
}

class CharacterGameIdTest : public charactertest::CharacterScreenTest {
protected:
    // The message carries a copy of the record, so a case sets the record's state before it calls
    // this. The check is EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    ProjectApp::KV511_CharactorRedeem::com_characterGameID& Open(int32_t id) {
        Post(UICtrlMsg::OpenCharacterGameID, ProjectApp::CharacterData(Record(id)));
        Advance(0.4f);
        EXPECT_NE(gameIdCtrl.screen(), nullptr);
        return *gameIdCtrl.screen()->binding();
    }
    void Type(ProjectApp::KV511_CharactorRedeem::com_characterGameID& v, const char* first, const char* again) {
        v.input_accountId->SimulateTyping(first);
        v.input_accountIdAgain->SimulateTyping(again);
    }
};

TEST_F(CharacterGameIdTest, ARefusedEntryToastsAndLeavesTheCardRedeemable) {
    const struct {
        const char* first;
        const char* again;
        const char* toast;
    } cases[] = {{"", "", "GAMEID IS BLANK"}, {"   ", "   ", "GAMEID IS BLANK"}, {"7781", "7782", "GAMEID NOT EQUAL"}};
    // State 2 is redeemable, and 3 is the number of claims card 3 needs in the fixture's table.
    Record(3).finishState = 2;
    Record(3).characterCount = 3;
    auto& v = Open(3);
    // The card page is the ID less one: card 3 shows page 2.
    EXPECT_EQ(v.ctrl_card->selectedIndex(), 2);
    EXPECT_EQ(v.ctrl_review->selectedIndex(), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        // The fixture's listener only appends, so without this the comparison below would also see
        // the toasts of earlier cases.
        toasts.clear();
        Type(v, c.first, c.again);
        EXPECT_TRUE(Click(v.btn_submit.get()));
        EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        // The state stays 2 and the button stays touchable, which lets the next case submit on the
        // same open screen.
        EXPECT_EQ(Record(3).finishState, 2);
        EXPECT_EQ(Record(3).redeemTime, "");
        EXPECT_TRUE(v.btn_submit->touchable());
        EXPECT_EQ(v.ctrl_review->selectedIndex(), 0);
    }
}

TEST_F(CharacterGameIdTest, EqualEntriesPutTheCardInReviewOnceAndTheIdGoesNowhere) {
    Record(3).finishState = 2;
    Record(3).characterCount = 3;
    auto& v = Open(3);
    // Counts from here on, so that the single refresh expected below belongs to the submission.
    refreshes = 0;
    Type(v, "PlayerSecret77", "PlayerSecret77");
    EXPECT_TRUE(Click(v.btn_submit.get()));
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(Record(3).finishState, 3);
    // The fixture's zone is two hours east of UTC, so midnight UTC is stored as 02:00:00.
    EXPECT_EQ(Record(3).redeemTime, "2026/01/01 02:00:00");  // the device's local time
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(v.ctrl_review->selectedIndex(), 1);
    EXPECT_FALSE(v.btn_submit->touchable());
    EXPECT_EQ(v.input_accountId->text(), "");
    EXPECT_EQ(v.input_accountIdAgain->text(), "");
    EXPECT_EQ(OpenCount("CharacterGameIDUI"), 1);

    // Click would return false on the untouchable button, so only a direct call reaches the
    // screen's own handling of a second submission.
    gameIdCtrl.screen()->Submit();  // the button takes no touch; a call does nothing either
    EXPECT_EQ(refreshes, 1);
    // Writes the records out so that the string read below includes this submission.
    local->SaveCharacterRedeemDataList();
    EXPECT_FALSE(log.Contains("PlayerSecret77"));
    const std::string stored = ZendricCore::PrefsUtil::ReadString("characterRedeemDataList");
    // Finding the redeem time first proves that the saved records were really read; on an empty
    // string the search for the ID below would pass without testing anything.
    EXPECT_NE(stored.find("2026/01/01 02:00:00"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("PlayerSecret77"), std::string::npos);
}

TEST_F(CharacterGameIdTest, ACardInReviewOpensOnTheReviewPage) {
    Record(4).finishState = 3;
    auto& v = Open(4);
    // The submit button is drawn as unavailable.
    EXPECT_NE(Picture().find("[Game ID: ____]  [Game ID again: ____]  (SUBMIT)"), std::string::npos) << Picture();
    EXPECT_NE(Picture().find("[HOW TO FIND MY ID]"), std::string::npos) << Picture();
    EXPECT_EQ(v.ctrl_card->selectedIndex(), 3);
    EXPECT_EQ(v.ctrl_review->selectedIndex(), 1);
    EXPECT_FALSE(v.btn_submit->touchable());
    // The help button still answers in review; only the submission is shut off.
    EXPECT_TRUE(Click(v.btn_info.get()));
    Advance(0.4f);
    ASSERT_NE(infoCtrl.screen(), nullptr);
    // The info screen has to go first: Click fails on an object behind another screen, so the
    // close button of the game-ID screen could not be tapped under it.
    EXPECT_TRUE(Click(infoCtrl.screen()->binding()->btn_close.get()));
    Advance(0.4f);
    EXPECT_EQ(OpenCount("CharacterInfoUI"), 0);
    EXPECT_TRUE(Click(v.btn_close.get()));
    Advance(0.4f);
    EXPECT_EQ(OpenCount("CharacterGameIDUI"), 0);
}

}  // namespace
