// The special-coin redeem screen with its switch on: the requests it sends,
// its pages, texts and tiles from the player information, which replies
// refresh it, the redeem button against the day's limit, and the pending
// friend's tip before the invitation.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/TextScreen.h"
#include "engine/gui/GuiController.h"
#include "engine/gui/GuiStage.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/FeatureSwitches.h"
#include "game/features/cashout/specialcoin/PPRedeemUI.h"
#include "game/features/cashout/specialcoin/PPRedeemUICtrl.h"
#include "game/net/InfoModel.h"
#include "game/net/LoginModel.h"
#include "game/net/protocol/CashOutMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/ui/windows/WindowScreenTest.h"
#include "support/ReceivedMessage.h"

namespace {

using ProjectApp::InfoModel;
using ProjectApp::LoginModel;
using ProjectApp::PPRedeemUICtrl;
using ProjectApp::PreferencesMgr;
using ZendricCore::Payload;
using ZendricCore::UICtrlDispatcher;
namespace Protocol = ProjectApp::Protocol;
using qxtest::Received;

// The client's messages as JSON texts.
std::vector<std::string> gSent;
// The two requests the tests compare in full are kept as JSON. Any other message leaves just its
// type, so an unexpected send still lengthens gSent and fails an exact comparison.
bool RecordSend(const ZendricCore::BaseC2SJsonProto& message) {
    if (const auto* info = dynamic_cast<const Protocol::C2S_info*>(&message))
        gSent.push_back(ZendricCore::JsonUtil::ToJson(*info));
    else if (const auto* redeem = dynamic_cast<const Protocol::C2S_redeem_spec_coin*>(&message))
        gSent.push_back(ZendricCore::JsonUtil::ToJson(*redeem));
    else
        gSent.push_back(message.type);
    return true;
}

// Builds friends numbered from 0 whose uid and nick are the same text: a count of 2 with "f" gives
// f0 and f1. A count of 0 gives "[]", an empty list rather than a missing one.
std::string FriendsJson(int count, const char* prefix) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        if (i) out += ",";
        out += R"({"uid":")" + std::string(prefix) + std::to_string(i) + R"(","nick":")" + prefix +
               std::to_string(i) + R"(","icon":""})";
    }
    return out + "]";
}

// Info() and Login() put data into the models, Deliver() tells the controller that a reply came,
// and Open() shows the screen. Keeping merge and delivery apart lets a test change the data
// without refreshing what is shown.
class PPRedeemTest : public qxtest::WindowScreenTest {
protected:
    // The tip and the invitation of friends, written as numbers.
    static constexpr uint32_t kTip = 10051, kInvite = 10015;

    PPRedeemTest() {
        // gSent is global and outlives each fixture, so it is emptied before the sink starts
        // filling it again.
        gSent.clear();
        Protocol::SetClientMessageSink(&RecordSend);
        ZendricCore::ModuleMgr& modules = ZendricCore::ModuleMgr::Instance();
        info = std::make_shared<InfoModel>();
        login = std::make_shared<LoginModel>();
        // The fixture keeps its own pointers to the registered models, because Info() and Login()
        // feed them directly.
        modules.RegisterModel(InfoModel::kModelName, info);
        modules.RegisterModel(LoginModel::kModelName, login);
        info->Init();
        login->Init();
        tipListener_ = ZendricCore::Action<const Payload&>([this](const Payload& p) {
            // The pointer form of any_cast gives nullptr for a payload that isn't a string, so
            // such a payload is skipped instead of throwing.
            if (const auto* text = std::any_cast<std::string>(&p)) tips.push_back(*text);
        });
        UICtrlDispatcher::Instance().AddListener(kTip, tipListener_);
        PreferencesMgr::Instance().InitFromLogin(nullptr);
        // Three friends a switch and one dollar are the defaults behind the expected values below.
        // A test that needs another price calls Login() again before it opens the screen.
        Login(3, 1.0f);
        // A new controller is disabled, as the first test shows, so the flag is raised before
        // Init().
        ctrl.SetEnabledFlag(true);
        ctrl.Init();
    }
    // The sink goes last, so whatever is sent while the screens close and the controller is
    // disposed of still reaches RecordSend.
    ~PPRedeemTest() override {
        CloseScreens();
        ctrl.Dispose();
        Protocol::SetClientMessageSink(nullptr);
    }

    // The login's configuration: friends a switch costs and its dollars.
    void Login(int32_t friendsPerSwitch, float switchMax) {
        Protocol::S2C_reg_login_data data;
        // Each emplace() fills one optional level and returns a reference to it, so the whole path
        // down to PP exists before the two fields are set.
        Protocol::SpecCoins_PP& pp = data.conf.emplace().spec_coins.emplace().PP.emplace();
        pp.switch_max = switchMax;
        pp.switch_pre.emplace().friends = friendsPerSwitch;
        login->Apply(data, 0);
    }
    // An S2C_info as the information controller merges it.
    std::shared_ptr<Protocol::S2C_info> Info(const std::string& dataJson, const std::string& err = {}) {
        // dataJson is pasted in unquoted, so it has to be a complete JSON value. The default err
        // is an empty string, which the screen takes as no error.
        const std::string json = R"({"type":"S2C_info","err":")" + err + R"(","data":)" + dataJson + "}";
        auto reply = Received<Protocol::S2C_info>(json);
        // This only merges into the model and dispatches nothing. An open screen keeps its old
        // tiles until the reply, or a later one, goes through Deliver().
        if (reply) info->ApplyInfo(*reply);
        return reply;
    }
    // The list lengths and friend_cnt are set apart from each other: the lists fill the tiles,
    // while friend_cnt and switch_cnt decide the redeem button. Records(true, 0, 0, 9, 0)
    // therefore has nine friends to spend and no friend's tile.
    static std::string Records(bool open, int counted, int pending, int friendCount, int switches) {
        return R"({"SPEC_COIN_records":{"PP":{"switch_open":)" + std::string(open ? "true" : "false") +
               R"(,"switch_cnt":)" + std::to_string(switches) + R"(,"friend_cnt":)" + std::to_string(friendCount) +
               R"(,"friends":)" + FriendsJson(counted, "f") + R"(,"pre_friends":)" + FriendsJson(pending, "p") +
               "}}}";
    }
    void Deliver(const std::shared_ptr<ZendricCore::BaseS2CJsonProto>& message) {
        // A reply that couldn't be parsed arrives here as null. The assertion leaves only this
        // helper, so the calling test is marked failed but runs on.
        ASSERT_TRUE(message);
        ZendricCore::WSNetDispatcher::Instance()->Dispatch(message);
        // One frame runs after the dispatch, before a test looks at the screen.
        Frame();
    }
    void Open() {
        // Message 10074 opens the screen and 10075 closes it. The time moved on afterwards comes
        // before anything is read or tapped.
        UICtrlDispatcher::Instance().Dispatch(10074, Payload{});
        ASSERT_NE(ctrl.screen(), nullptr);
        Advance(0.5f);
    }
    // This goes through the current screen without a check, so it may be used only between Open()
    // and the closing.
    ProjectApp::CS613_pp_redeem::com_giftRedeem& panel() { return *ctrl.screen()->binding()->com_redeemPanel; }
    static bool Tap(engine::GuiObject* object) { return engine::GuiStage::Instance().TapObject(object); }

    std::shared_ptr<InfoModel> info;
    std::shared_ptr<LoginModel> login;
    PPRedeemUICtrl ctrl;
    std::vector<std::string> tips;

private:
    ZendricCore::Action<const Payload&> tipListener_;
};

// Compared as text, so the order of the fields counts as well as their names.
constexpr const char* kSectionsRequest = R"({"type":"C2S_info","data":{"fields":["SPEC_COINs","SPEC_COIN_records"]}})";

// A plain TEST, because the fixture's constructor would raise the flag whose default is checked
// here.
TEST(PPRedeemSwitchTest, TheScreenIsOffAsShipped) {
    EXPECT_FALSE(ProjectApp::FeatureSwitches::IsOpenSpecCoinRedeem);
    EXPECT_FALSE(PPRedeemUICtrl().isEnabled());
}

TEST_F(PPRedeemTest, OpeningAndTheShownSceneAskForTheSpecialCoinSections) {
    ZendricCore::CtrlDispatcher::Instance().Dispatch(10, Payload{});
    EXPECT_EQ(gSent, std::vector<std::string>{kSectionsRequest});
    // Emptied between the two triggers, so each is shown to send exactly one request of its own.
    gSent.clear();
    Open();
    EXPECT_EQ(gSent, std::vector<std::string>{kSectionsRequest});
    EXPECT_EQ(OpenCount("PPRedeemUI"), 1);
    UICtrlDispatcher::Instance().Dispatch(10075, Payload{});
    EXPECT_EQ(ctrl.screen(), nullptr);
}

TEST_F(PPRedeemTest, TheOfferClosedShowsItsPageAndTextsWithoutTiles) {
    // 0.125 lies exactly halfway between two cents, so the balance shows the rounding (to $0.12)
    // while the cash text keeps all three decimals.
    Info(R"({"basic":{"SPEC_COIN":{"PP":0.125,"GP":0}}})");
    Info(Records(false, 4, 0, 4, 0));
    Open();
    // Page 0 is the closed offer and page 1 the open one. The four counted friends in the records
    // give no tile on page 0.
    EXPECT_EQ(panel().ctrl_switch->selectedIndex(), 0);
    EXPECT_EQ(panel().txt_balance->text(), "$0.12");
    EXPECT_EQ(panel().txt_cash->text(), "You Cash : $0.125");
    EXPECT_EQ(panel().txt_redeemMax2->text(), "$1");
    EXPECT_EQ(panel().txt_redeemMax5->text(), "$1");
    EXPECT_EQ(panel().list_friends->numChildren(), 0);
    EXPECT_FALSE(panel().btn19->enabled()) << "the button without an action is drawn unavailable";
}

TEST_F(PPRedeemTest, TheOpenOfferShowsTwentyTilesOfTheirKinds) {
    Info(Records(true, 4, 3, 4, 0));
    Open();
    EXPECT_EQ(panel().ctrl_switch->selectedIndex(), 1);
    ASSERT_EQ(panel().list_friends->numChildren(), 20);
    // friendTiles() holds the counted friends only. The three pending friends and the 13 empty
    // slots are together in tierTiles(), which makes 16.
    EXPECT_EQ(ctrl.screen()->friendTiles().size(), 4u);
    EXPECT_EQ(ctrl.screen()->tierTiles().size(), 16u);
    std::vector<std::string> nicks, buttons;
    for (int i = 0; i < 20; ++i) {
        auto* tile = dynamic_cast<ProjectApp::CS613_pp_redeem::com_player*>(panel().list_friends->GetChildAt(i));
        ASSERT_NE(tile, nullptr);
        nicks.push_back(tile->txt_nick->text());
        // A hidden button is noted as "-", so whatever title it may still carry isn't compared.
        buttons.push_back(tile->btn_invite->visibleInParent() ? tile->btn_invite->title() : "-");
    }
    std::vector<std::string> expectedNicks{"f0", "f1", "f2", "f3", "p0", "p1", "p2"};
    std::vector<std::string> expectedButtons{"-", "-", "-", "-", "INVITING", "INVITING", "INVITING"};
    // 20 tiles less 4 counted and 3 pending friends leave 13 empty slots.
    for (int i = 0; i < 13; ++i) {
        expectedNicks.push_back("??????");
        expectedButtons.push_back("INVITE");
    }
    EXPECT_EQ(nicks, expectedNicks);
    EXPECT_EQ(buttons, expectedButtons);

    // 25 counted friends fill every tile.
    Deliver(Info(Records(true, 25, 2, 25, 0)));
    // The list stops at 20, so five counted friends and both pending ones get no tile.
    EXPECT_EQ(ctrl.screen()->friendTiles().size(), 20u);
    EXPECT_EQ(ctrl.screen()->tierTiles().size(), 0u);
    EXPECT_EQ(panel().list_friends->numChildren(), 20);
}

TEST_F(PPRedeemTest, OnlyAnInformationReplyWithoutErrorRefreshesTheScreen) {
    Info(Records(true, 1, 0, 1, 0));
    Open();
    ASSERT_EQ(ctrl.screen()->friendTiles().size(), 1u);
    // The merge of an erroneous reply is the information controller's; the screen keeps what it shows.
    Info(Records(true, 2, 0, 2, 0));
    // The model already holds two friends by now, so a count still at 1 proves that the erroneous
    // reply redrew nothing.
    Deliver(Received<Protocol::S2C_info>(R"({"type":"S2C_info","err":"SERVER ERROR","data":null})"));
    EXPECT_EQ(ctrl.screen()->friendTiles().size(), 1u);
    // This reply carries no data and isn't merged. It only triggers the redraw, which picks up the
    // two friends merged earlier.
    Deliver(Received<Protocol::S2C_info>(R"({"type":"S2C_info","data":{}})"));
    EXPECT_EQ(ctrl.screen()->friendTiles().size(), 2u);
    // A redeem reply refreshes it whatever its error, and shows the error.
    Info(Records(true, 3, 0, 3, 0));
    Deliver(Received<Protocol::S2C_redeem_spec_coin>(
        R"({"type":"S2C_redeem_spec_coin","err":"NOT ENOUGH FRIENDS","data":{}})"));
    EXPECT_EQ(ctrl.screen()->friendTiles().size(), 3u);
    EXPECT_EQ(tips, std::vector<std::string>{"NOT ENOUGH FRIENDS"});
}

TEST_F(PPRedeemTest, TheRedeemButtonWaitsForFriendsNoSwitchSpent) {
    // At three friends a switch, 7 friends with 2 switches leave 7 - 6 = 1, too few, and 9 with 2
    // leave exactly the 3 needed. The last two cases are the same limit before the first switch.
    const struct {
        int counted, switches;
        bool enabled;
    } cases[] = {{7, 2, false}, {9, 2, true}, {2, 0, false}, {3, 0, true}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.counted) + " friends, " + std::to_string(c.switches) + " switches");
        Deliver(Info(Records(true, 0, 0, c.counted, c.switches)));
        EXPECT_EQ(panel().btn_redeem->enabled(), c.enabled);
        EXPECT_EQ(panel().btn_redeem->title(), "REDEEM");
    }
}

TEST_F(PPRedeemTest, ARedeemIsAskedForUntilTheDaysFifthAndCountedWhenDone) {
    // Nine friends and no switch leave enough for a redeem in every case, so the button stays
    // enabled and only the day's count decides what a tap does.
    Info(R"({"basic":{"SPEC_COIN":{"PP":3,"GP":0}}})");
    Info(Records(true, 0, 0, 9, 0));
    Open();
    PreferencesMgr& record = PreferencesMgr::Instance();
    const struct {
        int32_t today;
        bool sent;
    } cases[] = {{0, true}, {3, true}, {4, true}, {5, false}, {9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        // The count is written straight into the preferences, so each case starts from its own
        // number whatever the case before did.
        record.SetSpecCoinRedeemTimes(c.today);
        gSent.clear();
        tips.clear();
        ASSERT_TRUE(panel().btn_redeem->enabled());
        Tap(panel().btn_redeem.get());
        if (c.sent) {
            // The amount is the login's switch_max, not the balance of 3, and limit_cnt is the
            // count before this redeem: the day's fifth is sent with 4.
            EXPECT_EQ(gSent, std::vector<std::string>{
                                 R"({"type":"C2S_redeem_spec_coin","data":{"amount":1.0,"redeem_email":null,)"
                                 R"("mobile":null,"type":"PP","redeem_type":null,"country":null,"item_id":0,)"
                                 R"("limit_cnt":)" + std::to_string(c.today) + "}}"});
            EXPECT_TRUE(tips.empty());
        } else {
            EXPECT_TRUE(gSent.empty());
            EXPECT_EQ(tips, std::vector<std::string>{"Only redeem 5 times a day"});
        }
    }
    // A redeem done counts one more for today and asks for the balance and the sections again.
    record.SetSpecCoinRedeemTimes(2);
    gSent.clear();
    Deliver(Received<Protocol::S2C_redeem_spec_coin>(R"({"type":"S2C_redeem_spec_coin","data":{}})"));
    // The count moves with the reply and not with the tap: 2 becomes 3 here.
    EXPECT_EQ(record.SpecCoinRedeemTimes(), 3);
    EXPECT_EQ(gSent, std::vector<std::string>{
                         R"({"type":"C2S_info","data":{"fields":["basic","SPEC_COINs","SPEC_COIN_records"]}})"});
    // A refused one counts nothing.
    Deliver(Received<Protocol::S2C_redeem_spec_coin>(R"({"type":"S2C_redeem_spec_coin","err":"DAY LIMIT","data":{}})"));
    EXPECT_EQ(record.SpecCoinRedeemTimes(), 3);
    // A new login day starts the count again.
    ZendricCore::CtrlDispatcher::Instance().Dispatch(190021, Payload{});
    // Message 190021 stands for the new login day and takes the count from 3 to 0.
    EXPECT_EQ(record.SpecCoinRedeemTimes(), 0);
}

TEST_F(PPRedeemTest, APendingFriendsTileTellsWhatIsMissingBeforeTheInvitation) {
    // Something answers the invitation request, so the tiles' buttons are available.
    int invitations = 0;
    ZendricCore::Action<const Payload&> inviteScreen([&invitations](const Payload&) { ++invitations; });
    // Added before the screen opens, since the buttons are unavailable while nobody listens for
    // the invitation, as the next test shows.
    UICtrlDispatcher::Instance().AddListener(kInvite, inviteScreen);
    // With five friends a switch, 2 counted friends lack 3, 4 lack 1 and 5 lack none, which gives
    // the three cases below.
    Login(5, 1.0f);
    const struct {
        int counted;
        const char* tip;  // nullptr: none, the invitation at once
    } cases[] = {{2, "Need 3 Friend to redeem $1"}, {4, "Need 1 Friend to redeem $1"}, {5, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counted);
        Info(Records(true, c.counted, 1, c.counted, 0));
        Open();
        invitations = 0;
        tips.clear();
        // Tiles start with the counted friends, so the index equal to their number is the first
        // pending friend.
        auto* pending = dynamic_cast<ProjectApp::CS613_pp_redeem::com_player*>(
            panel().list_friends->GetChildAt(c.counted));
        ASSERT_NE(pending, nullptr);
        ASSERT_EQ(pending->txt_nick->text(), "p0");
        ASSERT_TRUE(pending->btn_invite->enabled());
        Tap(pending->btn_invite.get());
        if (c.tip) {
            EXPECT_EQ(tips, std::vector<std::string>{c.tip});
            EXPECT_EQ(invitations, 0);
            // The invitation follows the tip after a delay: none at 1.9, one by 2.1. With enough
            // friends there is no tip and no wait.
            Advance(1.9f);
            EXPECT_EQ(invitations, 0);
            Advance(0.2f);
        }
        EXPECT_EQ(invitations, 1);
        // An empty slot asks at once.
        auto* empty = dynamic_cast<ProjectApp::CS613_pp_redeem::com_player*>(panel().list_friends->GetChildAt(19));
        ASSERT_NE(empty, nullptr);
        Tap(empty->btn_invite.get());
        EXPECT_EQ(invitations, 2);
        // Each case closes its screen, so the next Open() builds the tiles from that case's
        // records.
        UICtrlDispatcher::Instance().Dispatch(10075, Payload{});
        CloseScreens();
    }
    // The listener writes to a local variable by reference, so it has to be removed before the
    // test returns.
    UICtrlDispatcher::Instance().RemoveListener(kInvite, inviteScreen);
}

TEST_F(PPRedeemTest, TheInviteButtonsAreUnavailableWhileNothingAnswersTheInvitation) {
    // No counted friend and one pending puts the pending friend on tile 0.
    Info(Records(true, 0, 1, 0, 0));
    Open();
    auto* pending = dynamic_cast<ProjectApp::CS613_pp_redeem::com_player*>(panel().list_friends->GetChildAt(0));
    ASSERT_NE(pending, nullptr);
    EXPECT_FALSE(pending->btn_invite->enabled());
}

TEST_F(PPRedeemTest, ThePlayerReadsTheMoneyTheTilesAndTheButtonsInTheTerminalPicture) {
    Info(R"({"basic":{"SPEC_COIN":{"PP":0.125,"GP":0}}})");
    Info(Records(true, 1, 1, 1, 0));
    Open();
    const engine::TextScreen screen(120, 40);
    std::string picture;
    for (const auto& row : screen.Render(engine::GuiStage::Instance().root())) picture += row + "\n";
    // The switch's dollars, the balance rounded to cents and the cash unrounded, each with its dollar sign.
    for (const char* shown : {"panel $1", "panel $0.12", "You Cash : $0.125", "f0", "p0  (INVITING)",
                              "player ??????  (INVITE)", "(REDEEM)"})
        EXPECT_NE(picture.find(shown), std::string::npos) << shown << "\n" << picture;
    // One counted friend of the three a switch costs: the redeem button is drawn unavailable.
    EXPECT_EQ(picture.find("[REDEEM]"), std::string::npos) << picture;
}

}  // namespace
