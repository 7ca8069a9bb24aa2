/*
 * Checks the translation between full names such as "CtrlMsg.LoginReceived" and ids, and the
 * sending of messages by name or by id. The fixture puts a recorder on the dispatchers and
 * collects deliveries in heard, so a test sees both where a message arrived and where it did not.
 * Most dispatchers deliver during the Dispatch call, but the main-thread ones wait for Frame(). A
 * failed lookup must give an empty result or false and must not turn into id 0, which is a real
 * message in some tables. The last test runs without the fixture, to have no host.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dispatch/ChannelRawMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/MainThreadDispatcher.h"
#include "framework/dispatch/RedDot.h"
#include "game/defs/ChannelMsg.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/MsgNameUtil.h"
#include "game/defs/UICtrlMsg.h"
#include "support/FrameworkTest.h"

using namespace ProjectApp;
using namespace ZendricCore;

namespace {

// A full message name and a text expected with it.
struct NameAndText {
    const char* fullName;
    // Holds the expected error text in the refusal test and the expected entry of heard in the
    // dispatch test.
    const char* text;
};

class MsgNameUtilTest : public qxtest::FrameworkTest {
protected:
    // Listens to the ids on every dispatcher a table can reach and records
    // "<dispatcher> <id>" for each delivery; every payload must be empty.
    void ListenEverywhere(std::initializer_list<uint32_t> ids) {
        for (uint32_t id : ids) {
            // The same id is registered on each dispatcher, so only the dispatcher's name in the
            // record tells where a message came out: "App 1" and "Ctrl 1" are different messages.
            AppDispatcher::Instance().AddListener(id, Recorder("App", id));
            CtrlDispatcher::Instance().AddListener(id, Recorder("Ctrl", id));
            UICtrlDispatcher::Instance().AddListener(id, Recorder("UICtrl", id));
            ModelDispatcher::Instance().AddListener(id, Recorder("Model", id));
            GameDispatcher::Instance().AddListener(id, Recorder("Game", id));
            // These two dispatchers are reached through pointers and need a host to exist. The
            // fixture is relied on to provide one, so the pointers are used unchecked.
            MainThreadDispatcher::Instance()->AddListener(id, Recorder("MainThread", id));
            ChannelDispatcher::Instance()->AddListener(id, Recorder("Channel", id));
            RedDotDispatcher::Instance().GetNode(id);
            // Red-dot listeners receive the node and not a payload, so Recorder does not fit here;
            // the node's own id is checked in place of the empty payload.
            RedDotDispatcher::Instance().AddListener(
                id, RedDotDispatcher::Callback([this, id](const RedDotNode& node) {
                    EXPECT_EQ(node.id(), id);
                    heard.push_back("RedDot " + std::to_string(id));
                }));
        }
    }

    std::vector<std::string> heard;

private:
    // The callback runs after this function has returned, so it keeps its own copies of the name
    // and the id. It also holds this, and so may only be called while the fixture is alive.
    Action<const Payload&> Recorder(std::string dispatcher, uint32_t id) {
        return Action<const Payload&>([this, dispatcher, id](const Payload& payload) {
            EXPECT_FALSE(payload.has_value()) << dispatcher << " " << id;
            heard.push_back(dispatcher + " " + std::to_string(id));
        });
    }
};

TEST_F(MsgNameUtilTest, NamesAndIdsBothWaysOverTheNineTables) {
    EXPECT_EQ(MsgNameUtil::tableNames,
              (std::array<std::string_view, 9>{"AppMsg", "MainThreadMsg", "ChannelRawMsg", "ChannelMsg",
                                               "CtrlMsg", "UICtrlMsg", "ModelMsg", "GameMsg", "RedDotMsg"}));
    // Names are unique only within a table: StartValue appears in several, and LoginBindToken is 4
    // in ChannelRawMsg but 10001 in ChannelMsg. Each row is looked up by its joined name and by
    // its two parts, and its id must lead back to the same joined name.
    const struct {
        const char* table;
        const char* name;
        uint32_t id;
    } cases[] = {
        {"AppMsg", "ApplicationQuit", 2},
        {"AppMsg", "LoginStatusChanged", 40},
        {"MainThreadMsg", "ApplicationResume", 2},
        {"ChannelRawMsg", "LoginBindToken", 4},
        {"ChannelRawMsg", "NetDisconnected", 7},
        {"ChannelMsg", "StartValue", 10000},
        {"ChannelMsg", "LoginBindToken", 10001},
        {"CtrlMsg", "LoginReceived", 1},
        {"CtrlMsg", "PreferencesReady", 6},
        {"CtrlMsg", "MainRedeemListChanged", 28},
        {"CtrlMsg", "RefreshMainReward", 19013},
        {"CtrlMsg", "LoginDaysChanged", 190022},
        {"CtrlMsg", "TopBarFly", 300024},
        {"UICtrlMsg", "StartValue", 0},
        {"UICtrlMsg", "OpenUpdatePrompt", 1},
        {"UICtrlMsg", "ShowReconnect", 4},
        {"UICtrlMsg", "OpenTopBar", 1230001},
        {"UICtrlMsg", "ShowRestartConfirm", 2230015},
        {"UICtrlMsg", "OpenEncourage", 1240001},
        {"UICtrlMsg", "CloseConsumeCoin", 350007},
        {"UICtrlMsg", "OpenPropWindow", 300235},
        {"UICtrlMsg", "EnableReconnect", 11001},
        {"UICtrlMsg", "ShowTip", 10051},
        {"UICtrlMsg", "OpenCommonCongratulation", 10141},
        {"UICtrlMsg", "CloseMainCardPrivacy", 10094},
        {"ModelMsg", "StartValue", 0},
        {"ModelMsg", "SpecCoinChanged", 4},
        {"GameMsg", "StartValue", 0},
        {"RedDotMsg", "StartValue", 0},
    };
    for (const auto& c : cases) {
        const std::string fullName = std::string(c.table) + "." + c.name;
        SCOPED_TRACE(fullName);
        EXPECT_EQ(MsgNameUtil::IdOf(fullName), c.id);
        EXPECT_EQ(MsgNameUtil::IdOf(c.table, c.name), c.id);
        EXPECT_EQ(MsgNameUtil::NameOf(c.table, c.id), fullName);
    }
    EXPECT_EQ(MsgNameUtil::NameOf<UICtrlMsg>(0), "UICtrlMsg.StartValue");
    EXPECT_EQ(MsgNameUtil::NameOf<CtrlMsg>(2), "CtrlMsg.LoginSucceed");
    // Only the first two pieces of a name count.
    EXPECT_EQ(MsgNameUtil::IdOf("UICtrlMsg.ShowTip.Extra"), 10051u);
    // Successful lookups must leave no error in the log, not even for an id of 0.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(MsgNameUtilTest, UnknownNamesAreRefusedWithALoggedErrorAndSendNothing) {
    // Id 0 is a real message in tables such as UICtrlMsg. If a failed lookup were sent on as 0,
    // one of these recorders would hear it.
    ListenEverywhere({0});
    // Matching is case-sensitive, so showtip and uictrlmsg are refused. A text without a dot, or
    // one that ends with it, has an empty second piece: the table is found and the error quotes ""
    // as the id's name. When the first piece is empty or unknown, the error is about the table
    // instead.
    const NameAndText cases[] = {
        {"UICtrlMsg.NoSuchScreen", "UICtrlMsg has no id named \"NoSuchScreen\""},
        {"UICtrlMsg.showtip", "UICtrlMsg has no id named \"showtip\""},
        {"UICtrlMsg", "UICtrlMsg has no id named \"\""},
        {"UICtrlMsg.", "UICtrlMsg has no id named \"\""},
        {"NoTable.ShowTip", "no message table named \"NoTable\""},
        {"uictrlmsg.ShowTip", "no message table named \"uictrlmsg\""},
        {".ShowTip", "no message table named \"\""},
        {"", "no message table named \"\""},
        // Tables outside the nine.
        {"GameWorldMsg.ComboStep", "no message table named \"GameWorldMsg\""},
        {"ViewMsg.StartValue", "no message table named \"ViewMsg\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fullName);
        log.Clear();
        EXPECT_EQ(MsgNameUtil::IdOf(c.fullName), std::nullopt);
        EXPECT_EQ(log.Count(engine::LogType::Error, "[MsgNameUtil]IdOf Error: "), 1);
        EXPECT_EQ(log.Count(engine::LogType::Error, c.text), 1);

        // A refused name is never sent as id 0.
        log.Clear();
        EXPECT_FALSE(MsgNameUtil::Dispatch(c.fullName));
        // The reason has the same wording as for IdOf, but the prefix must name Dispatch, the call
        // that was made.
        EXPECT_EQ(log.Count(engine::LogType::Error, "[MsgNameUtil]Dispatch Error: "), 1);
        EXPECT_EQ(log.Count(engine::LogType::Error, c.text), 1);
    }
    EXPECT_EQ(MsgNameUtil::IdOf("CtrlMsg", "NoSuchId"), std::nullopt);

    // Ids a table does not hold have no name: the UICtrlMsg group bases, the
    // gap where 10041 would be, the framework's start values.
    for (uint32_t id : {1230000u, 2230000u, 1240000u, 300000u, 350000u, 10041u}) {
        SCOPED_TRACE(id);
        log.Clear();
        EXPECT_EQ(MsgNameUtil::NameOf("UICtrlMsg", id), std::nullopt);
        EXPECT_EQ(log.Count(engine::LogType::Error, "[MsgNameUtil]NameOf Error: UICtrlMsg has no id"), 1);
        EXPECT_FALSE(MsgNameUtil::Dispatch("UICtrlMsg", id));
    }
    EXPECT_EQ(MsgNameUtil::NameOf("AppMsg", 0), std::nullopt);
    // CtrlMsg has no entry for 0, unlike UICtrlMsg, where 0 is the named StartValue.
    EXPECT_EQ(MsgNameUtil::NameOf("CtrlMsg", 0), std::nullopt);
    EXPECT_EQ(MsgNameUtil::NameOf("ChannelRawMsg", 22), std::nullopt);
    log.Clear();
    EXPECT_EQ(MsgNameUtil::NameOf("GameWorldMsg", 6877), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogType::Error, "no message table named \"GameWorldMsg\""), 1);
    EXPECT_FALSE(MsgNameUtil::Dispatch("GameWorldMsg", 6877));
    EXPECT_FALSE(MsgNameUtil::Dispatch<CtrlMsg>(29));

    // Runs a frame so that anything wrongly posted to the main-thread dispatchers is delivered
    // too. Without it, an empty list would speak only for the dispatchers that deliver at once.
    Frame();
    EXPECT_EQ(heard, std::vector<std::string>{});
}

TEST_F(MsgNameUtilTest, DispatchFromTextReachesOnlyTheTablesDispatcher) {
    // Id 1 and id 0 exist in several tables; each travels on its own dispatcher.
    ListenEverywhere({0, 1});
    const NameAndText syncCases[] = {
        {"AppMsg.AppProcessStart", "App 1"},        {"CtrlMsg.LoginReceived", "Ctrl 1"},
        {"UICtrlMsg.OpenUpdatePrompt", "UICtrl 1"}, {"UICtrlMsg.StartValue", "UICtrl 0"},
        {"ModelMsg.UsdChanged", "Model 1"},         {"GameMsg.StartValue", "Game 0"},
        {"RedDotMsg.StartValue", "RedDot 0"},
    };
    for (const auto& c : syncCases) {
        SCOPED_TRACE(c.fullName);
        heard.clear();
        EXPECT_TRUE(MsgNameUtil::Dispatch(c.fullName));
        // Comparing the whole list proves a single delivery: a second one, or one on another
        // dispatcher, would add an entry.
        EXPECT_EQ(heard, std::vector<std::string>{c.text});
    }

    // The main-thread dispatchers deliver at the next frame.
    const NameAndText postedCases[] = {
        {"MainThreadMsg.ApplicationFocusGained", "MainThread 1"},
        {"ChannelRawMsg.ReportError", "Channel 1"},
    };
    for (const auto& c : postedCases) {
        SCOPED_TRACE(c.fullName);
        heard.clear();
        // True here means that the message was posted; the list stays empty until the frame runs.
        EXPECT_TRUE(MsgNameUtil::Dispatch(c.fullName));
        EXPECT_TRUE(heard.empty());
        Frame();
        EXPECT_EQ(heard, std::vector<std::string>{c.text});
    }

    // By table and id.
    heard.clear();
    EXPECT_TRUE(MsgNameUtil::Dispatch<CtrlMsg>(CtrlMsg::LoginReceived));
    EXPECT_TRUE(MsgNameUtil::Dispatch("ModelMsg", 1));
    // Both sends deliver at once, so the entries stand in the order of the calls.
    EXPECT_EQ(heard, (std::vector<std::string>{"Ctrl 1", "Model 1"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(MsgNameUtilTest, ChannelMsgAndChannelRawMsgShareTheDispatcherWithoutMeeting) {
    // Both tables name an id LoginBindToken: the raw callback 4 and the parsed result 10001.
    for (const auto& game : ChannelMsg::entries) {
        for (const auto& raw : ChannelRawMsg::entries)
            EXPECT_NE(game.id, raw.id) << game.name << " " << raw.name;
    }
    EXPECT_EQ(MsgNameUtil::IdOf("ChannelRawMsg.LoginBindToken"), 4u);
    EXPECT_EQ(MsgNameUtil::IdOf("ChannelMsg.LoginBindToken"), 10001u);

    // Listens to both ids, so each send also shows that the other one stays silent: the raw name
    // gives only "Channel 4", the parsed one only "Channel 10001".
    ListenEverywhere({4, 10001});
    EXPECT_TRUE(MsgNameUtil::Dispatch("ChannelRawMsg.LoginBindToken"));
    Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"Channel 4"});

    heard.clear();
    EXPECT_TRUE(MsgNameUtil::Dispatch<ChannelMsg>(ChannelMsg::LoginBindToken));
    Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"Channel 10001"});
}

// Without a host the main-thread dispatchers cannot exist: the send is
// reported as failed, not as done.
TEST(MsgNameUtilWithoutHostTest, SendingWithoutItsDispatcherFailsWithALoggedError) {
    // There is no fixture here to supply a recorder, so the test makes its own before the first
    // send.
    qxtest::LogRecorder log;
    EXPECT_FALSE(MsgNameUtil::Dispatch("MainThreadMsg.ApplicationResume"));
    // Both names are valid, so the lookup succeeds and the failure comes from the dispatcher. The
    // error names the table of the message, here ChannelMsg, and not the dispatcher that it shares
    // with ChannelRawMsg.
    EXPECT_FALSE(MsgNameUtil::Dispatch("ChannelMsg.LoginBindToken"));
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "[MsgNameUtil]Dispatch Error: the dispatcher of MainThreadMsg is gone"),
              1);
    EXPECT_EQ(log.Count(engine::LogType::Error,
                        "[MsgNameUtil]Dispatch Error: the dispatcher of ChannelMsg is gone"),
              1);
}

}  // namespace
