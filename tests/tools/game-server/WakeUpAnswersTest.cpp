// The development peer's wake-up of friends: the summary and ranking it keeps
// per account, the wake-up and collect with the sections that follow them,
// the broadcast texts that follow a login, and the collect's error switch.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LoggedInPeer.h"
#include "PeerRequests.h"
#include "game/net/protocol/EngagementMessages.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "support/TestHost.h"
#include "tools/game-server/GameServerAnswers.h"
#include "tools/game-server/GameServerStore.h"

namespace {

using namespace ProjectApp::Protocol;
using ProjectTools::GameServerAnswers;
using qxtest::LoginOf;

// The four numbers of a summary, compared as a whole. A new account has {3, 1, 40, 25}: three
// friends, one active, 40 collected and 25 waiting.
struct Counts {
    int32_t count, active, total, pending;
    friend bool operator==(const Counts&, const Counts&) = default;
};

// A missing summary gives an empty optional, which compares unequal to any Counts, so the check
// fails without reading absent data.
std::optional<Counts> CountsOf(const std::optional<InviteWakeup>& wakeup) {
    if (!wakeup || !wakeup->summary) return std::nullopt;
    const InviteWakeup_summary& s = *wakeup->summary;
    return Counts{s.count, s.active, s.total, s.pending};
}

// Calls the answers directly, with no network connection, on a fresh store in a temporary folder.
// Tests pass in their own Session, so two accounts can use the same store within one test.
class WakeUpAnswersTest : public ::testing::Test {
protected:
    WakeUpAnswersTest() {
        std::string why;
        // An assertion that returns can't be used in a constructor, hence EXPECT with the store's
        // own reason as the message.
        EXPECT_TRUE(store.Open(temp.path() / "store.sqlite", why)) << why;
        ProjectTools::AnswerSwitches switches;
        switches.loginBroadcasts = {"Check In/Dev Friend One", "Welcome"};
        // The clock is a constant, so time does not pass between the requests of a test.
        answers.emplace(store, [] { return int64_t{1'767'225'600}; }, std::string(), GameServerAnswers::GiftsSwitch::Off,
                        switches);
    }
    std::vector<GameServerAnswers::Reply> Login(GameServerAnswers::Session& session, const std::string& device) {
        return answers->Answer(session, ProtoJson::Write(LoginOf(device)));
    }
    std::vector<WakeUpCommission> Ranking(GameServerAnswers::Session& session) {
        C2S_info info;
        // Asks for this one section by name, so the reply can be read without the other account
        // data.
        info.data.emplace().fields = {"rank_commision"};
        const auto replies = answers->Answer(session, ProtoJson::Write(info));
        EXPECT_EQ(replies.size(), 1u);
        if (replies.empty()) return {};
        const auto reply = ProtoJson::Read<S2C_info>(replies[0].json);
        if (!reply || !reply->data || !reply->data->rank_commision) return {};
        return *reply->data->rank_commision;
    }
    // The request's replies: its counterpart, then the changed sections.
    std::optional<S2C_info> Ask(GameServerAnswers::Session& session, const std::string& request,
                                const char* counterpart) {
        // Exactly two replies are required, in order: the counterpart of the request, then the
        // S2C_info with the sections that changed, which is what the caller gets back.
        const auto replies = answers->Answer(session, request);
        EXPECT_EQ(replies.size(), 2u) << request;
        if (replies.size() != 2) return std::nullopt;
        EXPECT_EQ(replies[0].type, counterpart);
        const auto first = ProtoJson::Read<S2C_invite_wakeup>(replies[0].json);
        // The collect's reply passes through here too and has another type, so a reply that can't
        // be read as a wake-up is let through; one that can must carry no error.
        EXPECT_TRUE(!first || first->err.empty());
        EXPECT_EQ(replies[1].type, "S2C_info");
        return ProtoJson::Read<S2C_info>(replies[1].json);
    }

    // The order matters at the end: the answers go first, then the store with its open file, and
    // the folder holding that file last.
    qxtest::TempDir temp;
    ProjectTools::GameServerStore store;
    std::optional<GameServerAnswers> answers;
};

TEST_F(WakeUpAnswersTest, TheLoginCarriesTheSummaryThenOneBroadcastPerText) {
    GameServerAnswers::Session session;
    const auto replies = Login(session, "device-wakeup");
    // The login reply and one broadcast for each of the two configured texts, in the configured
    // order.
    ASSERT_EQ(replies.size(), 3u);
    const auto login = ProtoJson::Read<S2C_reg_login>(replies[0].json);
    ASSERT_TRUE(login && login->data);
    EXPECT_EQ(CountsOf(login->data->invite_wakeup), (Counts{3, 1, 40, 25}));
    // Two of the three friends are still inactive, so a wake-up is on offer.
    EXPECT_TRUE(login->data->invite_wakeup->can_wakeup);
    const char* texts[] = {"Check In/Dev Friend One", "Welcome"};
    for (int i = 0; i < 2; ++i) {
        const auto broadcast = ProtoJson::Read<S2C_broadcast>(replies[1 + i].json);
        ASSERT_TRUE(broadcast && broadcast->data && broadcast->data->msg) << i;
        EXPECT_EQ(broadcast->data->msg->def, texts[i]);
        EXPECT_EQ(broadcast->data->pri, 1);
    }
}

TEST_F(WakeUpAnswersTest, WakingUpActivatesEveryFriendAndTheCollectMovesThePendingCommissionOnce) {
    GameServerAnswers::Session session;
    Login(session, "device-wakeup");
    std::vector<WakeUpCommission> ranking = Ranking(session);
    ASSERT_EQ(ranking.size(), 3u);
    // The ranking agrees with the summary: 30 + 10 + 0 is the total of 40, and the first friend's
    // two waiting amounts, 10 and 15, are the pending 25.
    EXPECT_EQ(ranking[0].uid, "DEVFRIEND1");
    EXPECT_EQ(ranking[0].commission, 30);
    ASSERT_TRUE(ranking[0].pending_commission);
    EXPECT_EQ(ranking[0].pending_commission->size(), 2u);
    EXPECT_EQ(ranking[1].commission, 10);
    EXPECT_EQ(ranking[2].commission, 0);

    auto info = Ask(session, ProtoJson::Write(C2S_invite_wakeup()), "S2C_invite_wakeup");
    ASSERT_TRUE(info && info->data);
    // The wake-up raises the active friends from 1 to 3 and leaves both sums alone; just the
    // collect moves money.
    EXPECT_EQ(CountsOf(info->data->invite_wakeup), (Counts{3, 3, 40, 25}));
    EXPECT_FALSE(info->data->invite_wakeup->can_wakeup);

    // The same numbers are expected twice. The first collect moves 25 from pending to total, 40 +
    // 25 = 65; the second finds nothing waiting and must change nothing, yet still sends both
    // replies.
    for (const Counts expected : {Counts{3, 3, 65, 0}, Counts{3, 3, 65, 0}}) {
        info = Ask(session, ProtoJson::Write(C2S_invite_wakeup_collect()), "S2C_invite_wakeup_collect");
        ASSERT_TRUE(info && info->data);
        EXPECT_EQ(CountsOf(info->data->invite_wakeup), expected);
        ASSERT_TRUE(info->data->rank_commision);
        ASSERT_EQ(info->data->rank_commision->size(), 3u);
        // The first friend's 30 grows by 10 + 15 to 55, and the second collect leaves it there.
        EXPECT_EQ((*info->data->rank_commision)[0].commission, 55) << "10 and 15 collected once";
        EXPECT_TRUE(!(*info->data->rank_commision)[0].pending_commission ||
                    (*info->data->rank_commision)[0].pending_commission->empty());
    }

    // Another account starts afresh.
    GameServerAnswers::Session other;
    // A second device on the same store gets the initial numbers, so the first account's wake-up
    // and collect were kept for that account alone.
    const auto replies = Login(other, "device-wakeup-other");
    ASSERT_FALSE(replies.empty());
    const auto login = ProtoJson::Read<S2C_reg_login>(replies[0].json);
    ASSERT_TRUE(login && login->data);
    EXPECT_EQ(CountsOf(login->data->invite_wakeup), (Counts{3, 1, 40, 25}));
}

TEST(WakeUpErrorSwitchTest, TheCollectReplyCarriesItsErrorWhenSwitched) {
    qxtest::LoggedInPeer peer("device-wakeup-errors");
    ASSERT_TRUE(peer.loggedIn);

    ASSERT_NO_FATAL_FAILURE(
        peer.ExpectErrorReply("S2C_invite_wakeup_collect", ProtoJson::Write(C2S_invite_wakeup_collect())));
    // The switched error replaces the content of the collect's own reply; the S2C_info that
    // follows it still arrives as the next frame. Were it missing, Read would return empty data
    // and the parse would fail.
    const auto sections = ZendricCore::JsonValue::Parse(peer.client.Read().data);
    ASSERT_TRUE(sections);
    EXPECT_EQ(sections->Find("type").GetString().value_or(""), "S2C_info");
}

}  // namespace
