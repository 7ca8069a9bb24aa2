/*
 * Feeds server replies to the information controller and checks which announcements follow, in
 * what order and with what payload. The fixture registers the models, subscribes to the
 * announcements and appends a short text for each to one list, which the tests compare as a whole.
 * Info and invited replies travel through the network dispatcher, while login replies are handed
 * straight to the controller. The push-token tests install a channel and a message sink instead
 * and inspect the message sent; both outlast a test unless removed, so they are taken down again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/dispatch/WSNetDispatcher.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/ModelMsg.h"
#include "game/net/InfoCtrl.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "platform/Channel.h"
#include "support/FrameworkTest.h"
#include "support/ReceivedMessage.h"

namespace {

using ProjectApp::CtrlMsg;
using ProjectApp::InfoCtrl;
using ProjectApp::InfoModel;
using ProjectApp::LoginModel;
using ProjectApp::ModelMsg;
using ZendricCore::Payload;
namespace Protocol = ProjectApp::Protocol;

using qxtest::Received;

// Every announcement, in order, with its payload in short.
class InfoCtrlTest : public qxtest::FrameworkTest {
protected:
    // Listeners are added before the controller starts, so an announcement made during Init would
    // land in the list too. Tests compare the list without clearing it first and so also require a
    // silent start.
    InfoCtrlTest() {
        info = std::make_shared<InfoModel>();
        ZendricCore::ModuleMgr::Instance().RegisterModel(InfoModel::kModelName, info);
        ZendricCore::ModuleMgr::Instance().RegisterModel(LoginModel::kModelName,
                                                         std::make_shared<LoginModel>());
        info->Init();
        // The payload must hold exactly an int32_t, as any_cast does no conversion between integer
        // types.
        Note(CtrlMsg::InviteCountChanged, [](const Payload& p) {
            return "InviteCountChanged " + std::to_string(*std::any_cast<int32_t>(&p));
        });
        Note(CtrlMsg::GiftsSwitchChanged, [](const Payload&) { return std::string("GiftsSwitchChanged"); });
        Note(CtrlMsg::RankCommissionChanged, [](const Payload& p) {
            const auto* list = std::any_cast<std::vector<Protocol::WakeUpCommission>>(&p);
            // 99 marks a payload of the wrong type, keeping it apart from an empty list, which
            // reads 0.
            return "RankCommissionChanged " + std::to_string(list ? list->size() : 99);
        });
        // The suffix tells the two sources apart: an update from a login carries the reply, one
        // from an info reply has no payload.
        Note(CtrlMsg::InfoUpdated, [](const Payload& p) {
            return std::string(p.has_value() ? "InfoUpdated reply" : "InfoUpdated");
        });
        // This one comes from the model dispatcher, not the controller dispatcher, so Note()
        // cannot subscribe to it.
        specCoin_ = ZendricCore::Action<const Payload&>(
            [this](const Payload&) { seen.push_back("SpecCoinChanged"); });
        ZendricCore::ModelDispatcher::Instance().AddListener(ModelMsg::SpecCoinChanged, specCoin_);
        ctrl.Init();
    }
    ~InfoCtrlTest() override { ctrl.Dispose(); }

    // Takes the describing function by value into the listener, which runs long after this call
    // has returned.
    void Note(uint32_t id, std::function<std::string(const Payload&)> describe) {
        listeners_.emplace_back([this, describe](const Payload& p) { seen.push_back(describe(p)); });
        ZendricCore::CtrlDispatcher::Instance().AddListener(id, listeners_.back());
    }
    // Runs one frame after the dispatch, so that work left to the frame is done before the test
    // reads the list.
    void Deliver(const ZendricCore::WSNetDispatcher::Message& message) {
        ZendricCore::WSNetDispatcher::Instance()->Dispatch(message);
        Frame();
    }

    std::shared_ptr<InfoModel> info;
    InfoCtrl ctrl;
    std::vector<std::string> seen;

private:
    std::vector<ZendricCore::Action<const Payload&>> listeners_;
    ZendricCore::Action<const Payload&> specCoin_;
};

// The list fixes the order as well: the specific changes come first and the general InfoUpdated
// closes the reply.
TEST_F(InfoCtrlTest, AnInfoReplyAnnouncesWhatItCarried) {
    Deliver(Received<Protocol::S2C_info>(
        R"({"type":"S2C_info","data":{"invite":{"count":4},"basic":{"gifts_switch":true,"SPEC_COIN":{"PP":2}},
            "rank_commision":[{"uid":"a"}]}})"));
    EXPECT_EQ(seen, (std::vector<std::string>{"InviteCountChanged 4", "GiftsSwitchChanged", "SpecCoinChanged",
                                              "RankCommissionChanged 1", "InfoUpdated"}));
    EXPECT_EQ(info->Invite()->count, 4);

    seen.clear();
    // Only a changed value is announced. The switch was already true, and the parts missing from
    // this reply count as no change.
    Deliver(Received<Protocol::S2C_info>(R"({"type":"S2C_info","data":{"basic":{"gifts_switch":true}}})"));
    EXPECT_EQ(seen, std::vector<std::string>{"InfoUpdated"});  // the same switch again
}

// Both replies carry data that would be announced without the error. The model must stay untouched
// as well, hence the null invite.
TEST_F(InfoCtrlTest, RepliesWithAnErrorAnnounceNothing) {
    Deliver(Received<Protocol::S2C_info>(R"({"type":"S2C_info","err":"x","data":{"invite":{"count":4}}})"));
    Deliver(Received<Protocol::S2C_invited>(R"({"type":"S2C_invited","err":"x","data":{"invited":1}})"));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(info->Invite(), nullptr);
}

TEST_F(InfoCtrlTest, InvitedAndLoginUpdatesAreAnnounced) {
    Deliver(Received<Protocol::S2C_invited>(R"({"type":"S2C_invited","data":{"invited":1}})"));
    EXPECT_EQ(seen, std::vector<std::string>{"InfoUpdated"});

    seen.clear();
    const auto login = Received<Protocol::S2C_reg_login>(
        R"({"type":"S2C_reg_login","data":{"personal":{"invited":1},"extra_fields":{"rank_commision":[]}}})");
    // An empty commission list is still announced, with size 0; it is the presence of the field
    // that counts.
    ctrl.ApplyLoginInfo(*login);
    EXPECT_EQ(seen, (std::vector<std::string>{"RankCommissionChanged 0", "InfoUpdated reply"}));
    EXPECT_EQ(info->Personal()->invited, 1);
}

// The first-time announcement follows the first info or login update and is not repeated for later
// ones, whichever kind they are.
TEST_F(InfoCtrlTest, TheFirstInfoOrLoginUpdateIsAnnouncedOnceMore) {
    // Subscribed in this test alone, so the exact lists in the other tests need not mention it.
    Note(CtrlMsg::InfoFirstUpdated, [](const Payload& p) {
        return std::string(p.has_value() ? "InfoFirstUpdated reply" : "InfoFirstUpdated");
    });
    // The invited-friend reply is no player-information update of its own.
    Deliver(Received<Protocol::S2C_invited>(R"({"type":"S2C_invited","data":{"invited":1}})"));
    EXPECT_EQ(seen, std::vector<std::string>{"InfoUpdated"});

    seen.clear();
    const auto login = Received<Protocol::S2C_reg_login>(R"({"type":"S2C_reg_login","data":{}})");
    ctrl.ApplyLoginInfo(*login);
    Deliver(Received<Protocol::S2C_info>(R"({"type":"S2C_info","data":{"invite":{"count":2}}})"));
    ctrl.ApplyLoginInfo(*login);
    // Traced: the first login gives the general and the first-time announcement, the info reply
    // gives the invite count and the general one, and the second login gives the general one only.
    EXPECT_EQ(seen, (std::vector<std::string>{"InfoUpdated reply", "InfoFirstUpdated reply",
                                              "InviteCountChanged 2", "InfoUpdated", "InfoUpdated reply"}));

    // A new controller (a restart of the modules) owes it again, here to an info reply.
    ctrl.Dispose();
    ctrl.Init();
    seen.clear();
    // A reply with an error does not use up the first-time announcement; the valid one after it
    // still triggers it, without a payload because it is an info reply.
    Deliver(Received<Protocol::S2C_info>(R"({"type":"S2C_info","err":"x","data":{}})"));
    Deliver(Received<Protocol::S2C_info>(R"({"type":"S2C_info","data":{}})"));
    EXPECT_EQ(seen, (std::vector<std::string>{"InfoUpdated", "InfoFirstUpdated"}));
}

TEST_F(InfoCtrlTest, DisposedItListensNoMore) {
    ctrl.Dispose();
    EXPECT_EQ(InfoCtrl::Instance(), nullptr);
    Deliver(Received<Protocol::S2C_info>(R"({"type":"S2C_info","data":{"invite":{"count":4}}})"));
    EXPECT_TRUE(seen.empty());
    // Started again so that the Dispose in the fixture's destructor meets a running controller.
    ctrl.Init();
}

constexpr const char* kToken = "fcm-9b27d0e4a1c8f3";

// A channel that replaces just the token query, so a test decides which token, even an empty one,
// the controller finds.
class TokenChannel : public ZendricPlugin::BaseChannel {
public:
    explicit TokenChannel(std::string token) : token_(std::move(token)) {}
    std::string getFirebaseToken() override { return token_; }

private:
    std::string token_;
};

// The sink is a plain function and cannot capture a fixture, so the messages go to a global. It
// outlives each test and must be cleared before use.
std::vector<std::string> gSent;
bool RecordSend(const ZendricCore::BaseC2SJsonProto& message) {
    // A cast to a reference throws std::bad_cast on a mismatch, so a message of another type
    // cannot slip through unnoticed.
    gSent.push_back(ZendricCore::JsonUtil::ToJson(dynamic_cast<const Protocol::C2S_set_personal&>(message)));
    return true;
}

// The requirements are added one at a time: the call is refused without a channel, refused again
// without a sink, and succeeds once both are there.
TEST_F(InfoCtrlTest, ThePushTokenGoesAloneAndNeverInTheClearToTheLog) {
    gSent.clear();
    EXPECT_FALSE(ctrl.SendPushToken());  // no channel
    ZendricPlugin::Channel::Init(std::make_unique<TokenChannel>(kToken));
    EXPECT_FALSE(ctrl.SendPushToken());  // no connection
    Protocol::SetClientMessageSink(&RecordSend);
    EXPECT_TRUE(ctrl.SendPushToken());
    // Removed before the fatal assertions below, which would otherwise leave the test early with
    // the sink and channel still installed for the next one.
    Protocol::SetClientMessageSink(nullptr);
    ZendricPlugin::Channel::Dispose();

    ASSERT_EQ(gSent.size(), 1u);
    const auto sent = ZendricCore::JsonUtil::ParseJObject(gSent[0]);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Find("type").GetString(), "C2S_set_personal");
    EXPECT_EQ(sent->Find("data").Find("firebase_token").GetString(), kToken);
    // The other personal fields may be left out or null, but none may carry a value next to the
    // token.
    for (const char* other : {"nick", "icon", "sex", "mobile", "email"}) {
        const auto member = sent->Find("data").Find(other);
        EXPECT_TRUE(!member.exists() || member.IsNull()) << other;
    }
    // The log is not cleared in this test, so the search covers the refused attempts as well as
    // the successful one.
    for (const engine::LogEntry& line : log.Lines()) {
        EXPECT_EQ(line.message.find(kToken), std::string::npos) << line.message;
    }
}

// Channel and sink are both in place, which leaves the empty token as the only reason for the
// refusal.
TEST_F(InfoCtrlTest, AnEmptyPushTokenIsNotSent) {
    gSent.clear();
    ZendricPlugin::Channel::Init(std::make_unique<TokenChannel>(""));
    Protocol::SetClientMessageSink(&RecordSend);
    EXPECT_FALSE(ctrl.SendPushToken());
    Protocol::SetClientMessageSink(nullptr);
    ZendricPlugin::Channel::Dispose();
    EXPECT_TRUE(gSent.empty());
}

}  // namespace
