/*
 * Feeds InfoModel server replies and checks how it folds them into the sections it holds. Most
 * tests turn JSON text into a message with Received, apply it, then read the result from two
 * places: the model's getters and the MergeReport that the Apply call returns. The model lives for
 * one test, so expectations depend on the order of that test's own Apply calls, usually one that
 * fills the model and then the one being checked. The recurring rule is that whatever a reply
 * leaves out keeps its held value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "framework/util/json/JsonUtil.h"
#include "game/net/InfoModel.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::InfoModel;
namespace Protocol = ProjectApp::Protocol;

// A received S2C_info as the connection hands it over: read from its text,
// which it keeps as its raw JSON.
Protocol::S2C_info Received(const std::string& json) {
    std::string error;
    std::optional<Protocol::S2C_info> message =
        ZendricCore::JsonUtil::FromJson<Protocol::S2C_info>(json, &error);
    // A text that does not parse fails the test here, and the empty message returned next keeps
    // the code below from dereferencing an empty optional.
    EXPECT_TRUE(message) << json << ": " << error;
    if (!message) return {};
    // The parsed values alone are not enough: ApplyInfo takes balances only when this raw text
    // names them.
    message->SetJson(json);
    return *message;
}

// The constructor runs Init after the framework base is built, and the destructor runs Dispose
// before that base is torn down, so the model is active only while the framework exists.
class InfoModelTest : public qxtest::FrameworkTest {
protected:
    InfoModelTest() { model.Init(); }
    ~InfoModelTest() override { model.Dispose(); }

    // A held basic record of known balances.
    void HoldBasic() {
        Protocol::S2C_reg_login_data login;
        Protocol::Basic& basic = login.basic.emplace();
        basic.USD = 12.5;
        basic.IDP = 3;
        basic.credit = 40;
        basic.gifts_switch = true;
        basic.SPEC_COIN.emplace().PP = 7;
        // Login replaces the whole basic record, so calling this again undoes whatever an earlier
        // case changed. It also brings in the credit of 40, which an info reply cannot do.
        model.ApplyLogin(login);
    }

    InfoModel model;
};

// A section that never arrived is a null pointer, not an empty record, so callers have to check
// before they dereference.
TEST_F(InfoModelTest, BeforeAnyReplyEverySectionIsNone) {
    EXPECT_EQ(model.Basic(), nullptr);
    EXPECT_EQ(model.Invite(), nullptr);
    EXPECT_EQ(model.Personal(), nullptr);
    EXPECT_EQ(model.InviteWakeup(), nullptr);
}

TEST_F(InfoModelTest, BasicNumbersAreTakenOnlyWhenTheRawReplyNamesThem) {
    struct Case {
        const char* name;
        const char* json;
        // Expected values after the merge, starting from the held USD 12.5, IDP 3 and switch on. A
        // reply with only IDP 9, for example, leaves USD at 12.5 and moves IDP to 9.
        double usd;
        double idp;
        bool giftsSwitch;
        bool giftsSwitchChanged;
        bool specCoinChanged;
    };
    const Case cases[] = {
        {"USD 0 is taken", R"({"type":"S2C_info","data":{"basic":{"USD":0}}})", 0, 3, true, false, false},
        {"no USD keeps it", R"({"type":"S2C_info","data":{"basic":{"IDP":9}}})", 12.5, 9, true, false, false},
        {"null special coin keeps it", R"({"type":"S2C_info","data":{"basic":{"SPEC_COIN":null}}})", 12.5, 3,
         true, false, false},
        {"same switch is no change", R"({"type":"S2C_info","data":{"basic":{"gifts_switch":true}}})", 12.5, 3,
         true, false, false},
        {"switch off is a change", R"({"type":"S2C_info","data":{"basic":{"gifts_switch":false}}})", 12.5, 3,
         false, true, false},
        {"special coin is announced", R"({"type":"S2C_info","data":{"basic":{"SPEC_COIN":{"PP":1}}}})", 12.5,
         3, true, false, true},
        {"credit of an info reply is not taken", R"({"type":"S2C_info","data":{"basic":{"credit":999}}})",
         12.5, 3, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the same balances for each case. Without it the USD 0 of the first case would
        // still be held in the second, which expects 12.5.
        HoldBasic();
        const InfoModel::MergeReport report = model.ApplyInfo(Received(c.json));
        EXPECT_TRUE(report.applied);
        ASSERT_NE(model.Basic(), nullptr);
        EXPECT_EQ(model.Basic()->USD, c.usd);
        EXPECT_EQ(model.Basic()->IDP, c.idp);
        // Stays 40 even in the case whose reply carries a credit of 999.
        EXPECT_EQ(model.Basic()->credit, 40);
        EXPECT_EQ(model.Basic()->gifts_switch, c.giftsSwitch);
        EXPECT_EQ(report.giftsSwitchChanged, c.giftsSwitchChanged);
        EXPECT_EQ(report.specCoinChanged, c.specCoinChanged);
        ASSERT_TRUE(model.Basic()->SPEC_COIN);
        // Only the reply with a real SPEC_COIN record moves PP from 7 to 1; a null record counts
        // as absent and leaves 7.
        EXPECT_EQ(model.Basic()->SPEC_COIN->PP, c.specCoinChanged ? 1 : 7);
    }
}

TEST_F(InfoModelTest, AReplyWithoutReadableRawJsonKeepsTheBalances) {
    HoldBasic();
    Protocol::S2C_info message = Received(R"({"type":"S2C_info","data":{"basic":{"USD":0}}})");
    // Changes only the raw text; the parsed USD in the message is still 0. That 12.5 survives
    // shows the model goes by the text.
    message.SetJson("");
    model.ApplyInfo(message);
    EXPECT_EQ(model.Basic()->USD, 12.5);
}

// The report compares with the held value rather than noting that the field was sent: the first
// reply goes from off to on, the second from on to on.
TEST_F(InfoModelTest, GiftsSwitchTurnedOnTwiceIsAnnouncedOnce) {
    const char* json = R"({"type":"S2C_info","data":{"basic":{"gifts_switch":true}}})";
    EXPECT_TRUE(model.ApplyInfo(Received(json)).giftsSwitchChanged);  // basic made empty, then switched on
    EXPECT_FALSE(model.ApplyInfo(Received(json)).giftsSwitchChanged);
    EXPECT_TRUE(model.Basic()->gifts_switch);
}

TEST_F(InfoModelTest, SectionsAbsentFromAReplyKeepTheHeldOnes) {
    // Filled once, before the loop and not inside it: each case has to leave these sections alone,
    // so they must last through all three replies.
    model.ApplyInfo(Received(
        R"({"type":"S2C_info","data":{"invite":{"code":"K1","count":2},"personal":{"nick":"Ann","invited":1},
            "invite_wakeup":{"summary":{"count":5}},"rank_commision":[{"uid":"f1"}],"gifts":[{"id":"g"}]}})"));
    struct Case {
        const char* name;
        const char* json;
    };
    const Case cases[] = {
        {"empty data", R"({"type":"S2C_info","data":{}})"},
        {"only basic", R"({"type":"S2C_info","data":{"basic":{"USD":1}}})"},
        {"only credits", R"({"type":"S2C_info","data":{"credits":[]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InfoModel::MergeReport report = model.ApplyInfo(Received(c.json));
        // The report covers this reply alone. It has no count here although the model still holds
        // an invite with count 2.
        EXPECT_FALSE(report.inviteCount);
        EXPECT_FALSE(report.rankCommission);
        ASSERT_NE(model.Invite(), nullptr);
        EXPECT_EQ(model.Invite()->code, "K1");
        ASSERT_NE(model.Personal(), nullptr);
        EXPECT_EQ(model.Personal()->nick, "Ann");
        ASSERT_NE(model.InviteWakeup(), nullptr);
        ASSERT_TRUE(model.infoData().rank_commision);
        EXPECT_EQ(model.infoData().rank_commision->size(), 1u);
        ASSERT_TRUE(model.infoData().gifts);
    }
    EXPECT_FALSE(model.infoData().credits);  // never stored here
}

TEST_F(InfoModelTest, PresentSectionsReplaceAndAreReported) {
    model.ApplyInfo(Received(R"({"type":"S2C_info","data":{"invite":{"code":"K1","count":2}}})"));
    const InfoModel::MergeReport report = model.ApplyInfo(Received(
        R"({"type":"S2C_info","data":{"invite":{"code":"K2","count":6},"rank_commision":[{"uid":"a"},{"uid":"b"}],
            "redeem_cashes":[],"SPEC_COIN_records":{}}})"));
    // The report gives the new count itself, 6, not the step of 4 from the held 2.
    EXPECT_EQ(report.inviteCount, 6);
    ASSERT_TRUE(report.rankCommission);
    EXPECT_EQ(report.rankCommission->size(), 2u);
    EXPECT_EQ(model.Invite()->code, "K2");
    // An empty list or object still counts as present, so it is stored rather than treated as left
    // out.
    EXPECT_TRUE(model.infoData().redeem_cashes);
    EXPECT_TRUE(model.infoData().SPEC_COIN_records);
}

TEST_F(InfoModelTest, AReplyWithAnErrorChangesNothing) {
    HoldBasic();
    // Each part of this data would change the model if applied: USD to 0, the switch to off, and a
    // first invite section. The err field alone holds all of them back.
    const InfoModel::MergeReport report = model.ApplyInfo(Received(
        R"({"type":"S2C_info","err":"busy","data":{"basic":{"USD":0,"gifts_switch":false},"invite":{}}})"));
    EXPECT_FALSE(report.applied);
    EXPECT_FALSE(report.inviteCount);
    EXPECT_FALSE(report.giftsSwitchChanged);
    EXPECT_EQ(model.Basic()->USD, 12.5);
    EXPECT_EQ(model.Invite(), nullptr);
}

TEST_F(InfoModelTest, LoginReplacesBasicAndPersonalThenTakesItsExtraSections) {
    model.ApplyInfo(Received(R"({"type":"S2C_info","data":{"invite":{"code":"OLD"},"gifts":[{"id":"g"}]}})"));
    const auto login = ZendricCore::JsonUtil::FromJson<Protocol::S2C_reg_login_data>(
        R"({"basic":{"USD":2},"personal":{"nick":"Bo"},
            "extra_fields":{"invite":{"code":"NEW"},"personal":{"nick":"Bo2"},"rank_commision":[]}})");
    ASSERT_TRUE(login);
    // The order inside ApplyLogin shows in the nick: the login's own personal section gives Bo,
    // then extra_fields is merged over it and leaves Bo2.
    const InfoModel::MergeReport report = model.ApplyLogin(*login);
    EXPECT_EQ(model.Basic()->USD, 2);
    EXPECT_EQ(model.Personal()->nick, "Bo2");  // the extra section comes last
    EXPECT_EQ(model.Invite()->code, "NEW");
    EXPECT_TRUE(model.infoData().gifts);  // not in the extra sections: kept
    ASSERT_TRUE(report.rankCommission);
    // An empty list is reported as a list with no entries, which differs from the unset value that
    // stands for no list at all.
    EXPECT_TRUE(report.rankCommission->empty());
}

TEST_F(InfoModelTest, InvitedSetsThePersonalFlagOnlyWhenARecordIsHeld) {
    Protocol::S2C_invited invited;
    invited.data.emplace().invited = 1;
    // The message counts as applied although no personal record exists to take the flag; the model
    // does not create one for it.
    EXPECT_TRUE(model.ApplyInvited(invited).applied);
    EXPECT_EQ(model.Personal(), nullptr);

    model.ApplyInfo(Received(R"({"type":"S2C_info","data":{"personal":{"invited":0}}})"));
    model.ApplyInvited(invited);
    EXPECT_EQ(model.Personal()->invited, 1);

    // With err set, the 0 in the data must not overwrite the held 1.
    invited.err = "no";
    invited.data->invited = 0;
    EXPECT_FALSE(model.ApplyInvited(invited).applied);
    EXPECT_EQ(model.Personal()->invited, 1);
}

}  // namespace
