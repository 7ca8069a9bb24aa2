// The invited-friends list: its rows in the server's order, the wake-up
// button, reopening after a new reply, and the log that never names a friend.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TrialTest.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/media/Texture.h"
#include "game/net/GameCommonHelper.h"
#include "support/LoopbackServer.h"
#include "support/TestPictures.h"

namespace {

using ProjectApp::PayPalTrialFriendRow;
using ProjectApp::UICtrlMsg;
using trialtest::TrialTest;

// Three friends; Bob and Cy have one picture, Ann's is served too.
std::string ThreeFriends(const qxtest::LoopbackServer& pictures) {
    // The uids, nicks and picture names are distinctive on purpose of the log test, which searches
    // every line for them.
    return R"({"type":"S2C_friends_info","data":{"status":"ok","result":[)"
           R"({"uid":"uid-ann-7781","valid_online_time":10,"nick":"AnnNick","icon":")" +
           pictures.Url("http", "/friends/ann.png") + R"("},)"
           R"({"uid":"uid-bob-9902","valid_online_time":20,"nick":"BobNick","icon":")" +
           pictures.Url("http", "/friends/same.png") + R"("},)"
           R"({"uid":"uid-cy-4410","valid_online_time":30,"nick":"CyNick","icon":")" +
           pictures.Url("http", "/friends/same.png") + R"("}]}})";
}

class PayPalTrialFriendsScreenTest : public TrialTest {
protected:
    PayPalTrialFriendsScreenTest() {
        // Checked with EXPECT because a fatal assertion can't be used in a constructor. The server
        // is started before ThreeFriends() asks it for its addresses.
        EXPECT_TRUE(pictures.Start());
        // The two pictures differ in size, 4 by 4 and 3 by 2, so a test can tell from a texture's
        // width which one a row got.
        pictures.SetFile("/friends/ann.png", qxtest::PngOfOneColour(4, 4, 0x20));
        pictures.SetFile("/friends/same.png", qxtest::PngOfOneColour(3, 2, 0x20));
        threeFriends = ThreeFriends(pictures);
    }
    ~PayPalTrialFriendsScreenTest() override { pictures.Stop(); }

    void OpenFriends() {
        ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPayPalTrialFriends, std::any{});
    }
    // This and the helpers below go through the open screen without checking it, so they need
    // OpenFriends() first.
    engine::GuiList& list() { return *friendsCtrl.screen()->binding()->list_friends; }
    std::vector<std::string> Nicks() {
        std::vector<std::string> nicks;
        for (int i = 0; i < list().numChildren(); ++i) {
            auto* item = dynamic_cast<ProjectApp::CS610_paypalTrial::com_friendItem*>(list().GetChildAt(i));
            // A child of another type is skipped, so it shows up as a nick missing from the
            // compared list.
            if (item) nicks.push_back(item->txt_nick->text());
        }
        return nicks;
    }
    PayPalTrialFriendRow* Row(int child) { return friendsCtrl.screen()->RowOf(list().GetChildAt(child)); }
    engine::GuiLoader& Avatar(int child) {
        // The cast is to a reference, so a child of the wrong type throws std::bad_cast instead of
        // giving a null pointer.
        return *dynamic_cast<ProjectApp::CS610_paypalTrial::com_friendItem&>(*list().GetChildAt(child)).ldr_avatar;
    }

    qxtest::LoopbackServer pictures;
    std::string threeFriends;
};

TEST_F(PayPalTrialFriendsScreenTest, TheRowsFollowTheRepliesOrderAndAReopeningShowsTheNewReply) {
    Deliver<ProjectApp::Protocol::S2C_friends_info>(threeFriends);
    ASSERT_TRUE(trial->Friends);
    // Fatal, because the next lines index into the list.
    ASSERT_EQ(trial->Friends->size(), 3u);
    EXPECT_EQ((*trial->Friends)[1].uid, "uid-bob-9902");
    EXPECT_EQ((*trial->Friends)[1].validOnlineSeconds, 20);
    OpenFriends();
    ASSERT_NE(friendsCtrl.screen(), nullptr);
    EXPECT_EQ(list().numItems(), 3);
    EXPECT_EQ(Nicks(), (std::vector<std::string>{"AnnNick", "BobNick", "CyNick"}));
    EXPECT_EQ(friendsCtrl.screen()->binding()->txt4->text(), "INVITED FRIENDS");

    // A reply while the list is open replaces the records, not the rows.
    Deliver<ProjectApp::Protocol::S2C_friends_info>(
        R"({"type":"S2C_friends_info","data":{"result":[{"uid":"uid-dee-1","nick":"DeeNick","icon":""}]}})");
    // The open screen still shows the first reply's three rows although the model now holds only
    // Dee. The rows are filled on opening, so closing and opening again brings the new list.
    EXPECT_EQ(Nicks(), (std::vector<std::string>{"AnnNick", "BobNick", "CyNick"}));
    friendsCtrl.CloseUI({});
    OpenFriends();
    EXPECT_EQ(list().numItems(), 1);
    EXPECT_EQ(Nicks(), std::vector<std::string>{"DeeNick"});
}

TEST_F(PayPalTrialFriendsScreenTest, TheRowsShowTheFriendsPicturesWithOneDownloadPerAddress) {
    Deliver<ProjectApp::Protocol::S2C_friends_info>(threeFriends);
    OpenFriends();
    ASSERT_EQ(list().numItems(), 3);
    const std::string defaultHead = ProjectApp::GameCommonHelper::Instance().GetDefaultAvatar();
    // Checked before the host is pumped, while no row has had the chance to receive its picture.
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Avatar(row).url(), defaultHead) << "until the picture arrives";
    // Downloads finish only while the host runs, so it is pumped until all three rows have a
    // texture. Fatal, because the lines after it dereference them.
    ASSERT_TRUE(qxtest::PumpUntil(*host, [&] {
        return Avatar(0).texture() && Avatar(1).texture() && Avatar(2).texture();
    }));
    EXPECT_EQ(Avatar(0).texture()->width(), 4);
    EXPECT_EQ(Avatar(1).texture()->width(), 3);
    EXPECT_EQ(Avatar(1).texture()->height(), 2);
    // Bob's and Cy's rows hold the very same texture object, not two equal ones.
    EXPECT_EQ(Avatar(2).texture(), Avatar(1).texture());
    EXPECT_EQ(pictures.httpCount(), 2) << "Bob's and Cy's one picture is downloaded once";
}

TEST_F(PayPalTrialFriendsScreenTest, WakingAFriendUpTwiceTipsTwiceAndKeepsTheRowWoken) {
    Deliver<ProjectApp::Protocol::S2C_friends_info>(threeFriends);
    OpenFriends();
    ASSERT_NE(Row(1), nullptr);
    auto& item = *Row(1)->view.get();
    EXPECT_EQ(item.ctrl_state->selectedIndex(), 0);
    for (int click = 0; click < 2; ++click) {
        engine::GuiEvent event;
        // The handler is called directly, as the first click hides the button and the second would
        // have nothing visible to hit.
        item.btn_wakeUp->onClick().Call(event);
    }
    EXPECT_EQ(tips, (std::vector<std::string>{"Wake Up Success", "Wake Up Success"}));
    EXPECT_EQ(item.ctrl_state->selectedIndex(), PayPalTrialFriendRow::kWokenUpPage);
    EXPECT_TRUE(item.txt_wokenUp->visibleOnStage()) << "the row reads as woken up";
    EXPECT_FALSE(item.btn_wakeUp->visibleOnStage());
    EXPECT_FALSE(Row(0)->view.get()->txt_wokenUp->visibleOnStage());
    EXPECT_EQ(Row(0)->view.get()->ctrl_state->selectedIndex(), 0) << "only the clicked row wakes";
    // The same record is set again, which must not put the row back on page 0.
    Row(1)->SetData((*trial->Friends)[1]);
    EXPECT_EQ(item.ctrl_state->selectedIndex(), PayPalTrialFriendRow::kWokenUpPage)
        << "a refresh keeps the page";
    EXPECT_TRUE(Sent().empty()) << "a wake-up stays on the device";
}

TEST_F(PayPalTrialFriendsScreenTest, NoFriendsUidNickOrPictureReachesTheLog) {
    // This reply brings the uids by a second way, the invitation list, so its log line is covered
    // as well as that of the friends reply.
    Deliver<ProjectApp::Protocol::S2C_info>(
        R"({"type":"S2C_info","data":{"invite":{"friends":["uid-ann-7781","uid-bob-9902","uid-cy-4410"]}}})");
    ZendricCore::UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPayPalTrial, std::any{});
    Deliver<ProjectApp::Protocol::S2C_friends_info>(threeFriends);
    ctrl.OnClickFriends();
    ASSERT_NE(friendsCtrl.screen(), nullptr);
    // The two counts prove that both handlers did write to this log. Without them the search below
    // would also pass on an empty one.
    EXPECT_TRUE(log.Contains("OnInviteInfoUpdate() friends: 3"));
    EXPECT_TRUE(log.Contains("OnFriendInfoRespond() friends: 3"));
    for (const engine::LogEntry& line : log.Lines()) {
        // The uids are searched for by their beginnings, so a shortened one is found too.
        for (const char* personal :
             {"uid-ann", "uid-bob", "uid-cy", "AnnNick", "BobNick", "CyNick", "ann.png", "same.png"})
            EXPECT_EQ(line.message.find(personal), std::string::npos) << line.message;
    }
}

}  // namespace
