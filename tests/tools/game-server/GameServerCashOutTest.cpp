// The development peer's answers to the phone verification and the special
// coins: the code bound to its number and spent once verified, the statuses
// of the phone replies as the switches say, the special-coin configuration
// and records, and the redeem of switches against the friends, the day's
// limit and the balance.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PeerClient.h"
#include "PeerRequests.h"
#include "game/net/protocol/CashOutMessages.h"
#include "game/net/protocol/LoginMessages.h"
#include "game/net/protocol/PlayerInfoMessages.h"
#include "game/net/protocol/PlayerRecordMessages.h"
#include "support/TestHost.h"
#include "tools/game-server/GameServer.h"
#include "tools/game-server/GameServerAnswers.h"
#include "tools/game-server/GameServerStore.h"

namespace {

using namespace ProjectApp::Protocol;
using ProjectTools::AnswerSwitches;
using ProjectTools::GameServerAnswers;
using qxtest::LoginOf;

// A logged-in session on the answers themselves, on a clock of the test.
class PeerCashOutTest : public ::testing::Test {
protected:
    // Opens the store, builds the answers on top of it and logs in, so each test starts with a
    // session that is ready. Derived fixtures pass their own switches here, because the answers
    // take them at construction.
    explicit PeerCashOutTest(AnswerSwitches switches = {}) {
        std::string why;
        EXPECT_TRUE(store.Open(temp.path() / "store.sqlite", why)) << why;
        // The clock reads now at each call, so a test moves the peer's time by changing that
        // member.
        answers.emplace(store, [this] { return now; }, std::string(), GameServerAnswers::GiftsSwitch::Off, switches);
        const auto replies = answers->Answer(session, ProtoJson::Write(LoginOf("device-cash")));
        EXPECT_EQ(replies.size(), 1u);
        if (!replies.empty()) login = ProtoJson::Read<S2C_reg_login>(replies[0].json);
    }

    // Sends one request and expects exactly one reply, of the type that a default-made Reply
    // carries. The checks are not fatal because the function returns a value; without a reply it
    // gives nullopt, which callers must test.
    template <typename Reply, typename Request>
    std::optional<Reply> Ask(const Request& request) {
        const auto replies = answers->Answer(session, ProtoJson::Write(request));
        EXPECT_EQ(replies.size(), 1u);
        if (replies.empty()) return std::nullopt;
        EXPECT_EQ(replies[0].type, Reply().type);
        return ProtoJson::Read<Reply>(replies[0].json);
    }
    std::optional<S2C_get_verify_code> AskCode(const std::string& number) {
        C2S_get_verify_code ask;
        ask.data.emplace().phone_number = number;
        return Ask<S2C_get_verify_code>(ask);
    }
    std::optional<S2C_verify_code> Verify(const std::string& number, const std::string& code) {
        C2S_verify_code verify;
        verify.data.emplace().phone_number = number;
        verify.data->code = code;
        return Ask<S2C_verify_code>(verify);
    }
    // Gives the error text of the reply, where an empty text means success. A missing reply gets a
    // text of its own, so it cannot be mistaken for a success.
    std::string Redeem(float amount = 1, const char* type = "PP") {
        C2S_redeem_spec_coin redeem;
        redeem.data->amount = amount;
        redeem.data->type = std::string(type);
        const auto reply = Ask<S2C_redeem_spec_coin>(redeem);
        return reply ? reply->err : std::string("no reply");
    }
    // The fields name the sections wanted, and the others stay unset in the reply. A reply without
    // data gives nullopt, like no reply at all.
    std::optional<S2C_info_data> Info(std::vector<std::string> fields) {
        C2S_info info;
        info.data.emplace().fields = std::move(fields);
        const auto reply = Ask<S2C_info>(info);
        return reply && reply->data ? reply->data : std::nullopt;
    }
    float Balance() {
        const auto info = Info({"basic"});
        // -1 stands for a balance that could not be read, which no test expects as a real one.
        return info && info->basic && info->basic->SPEC_COIN ? info->basic->SPEC_COIN->PP : -1;
    }
    void AddCoins(float change) {
        C2S_update_spec_coin update;
        update.data->type = std::string("PP");
        update.data->change = change;
        const auto reply = Ask<S2C_update_spec_coin>(update);
        // A fatal failure here leaves only this function; the calling test goes on and fails at
        // its own balance checks.
        ASSERT_TRUE(reply && reply->err.empty());
    }

    qxtest::TempDir temp;
    ProjectTools::GameServerStore store;
    int64_t now = 1'767'225'600;  // 2026-01-01 00:00:00 UTC
    // Built only once the store is open, hence the optional. It is declared after the store it
    // refers to, so it is destroyed first.
    std::optional<GameServerAnswers> answers;
    GameServerAnswers::Session session;
    std::optional<S2C_reg_login> login;
};

TEST_F(PeerCashOutTest, TheCodeVerifiesOnlyTheNumberItWentToAndOnlyOnce) {
    const std::string code(GameServerAnswers::kVerifyCode);
    // The steps run in order on one session, and each depends on those before it. A wrong number
    // or a wrong code does not spend the code: the right one still passes afterwards. Asking for a
    // second number replaces the first number's code.
    const struct {
        const char* step;
        const char* number;
        const char* code;  // nullptr: the step asks for a code
        const char* err;
        int32_t status;
    } steps[] = {
        {"verify before any code was sent", "+8613812345678", "123456", "WRONG CODE", 0},
        {"ask", "+8613812345678", nullptr, "", 200},
        {"another number", "+12345678901", "123456", "WRONG CODE", 0},
        {"a wrong code", "+8613812345678", "654321", "WRONG CODE", 0},
        {"the right code", "+8613812345678", "123456", "", 200},
        {"the code again", "+8613812345678", "123456", "WRONG CODE", 0},
        {"ask for another number", "+12345678901", nullptr, "", 200},
        {"the first number's code", "+8613812345678", "123456", "WRONG CODE", 0},
        {"the second number", "+12345678901", "123456", "", 200},
        {"ask without a number", "", nullptr, "BAD REQUEST", 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        if (!s.code) {
            const auto reply = AskCode(s.number);
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->err, s.err);
            // A reply without data counts as status 0, so a refusal row holds whether the data is
            // absent or zero.
            EXPECT_EQ(reply->data ? reply->data->status : 0, s.status);
            continue;
        }
        const auto reply = Verify(s.number, s.code);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->err, s.err);
        EXPECT_EQ(reply->data ? reply->data->status : 0, s.status);
    }
}

class PeerStatusSwitchTest : public PeerCashOutTest {
protected:
    // The values go by position: the first is the status of the reply to a code request, the
    // second that of the verification.
    PeerStatusSwitchTest() : PeerCashOutTest(AnswerSwitches{500, 403, {}}) {}
};

TEST_F(PeerStatusSwitchTest, ThePhoneRepliesCarryTheStatusesTheSwitchesSayWithoutAnError) {
    const auto sent = AskCode("+8613812345678");
    ASSERT_TRUE(sent && sent->data);
    EXPECT_EQ(sent->err, "");
    EXPECT_EQ(sent->data->status, 500);
    // The code was just asked for this number and would normally verify with status 200. The
    // switch changes the status alone, so the error text stays empty.
    const auto verified = Verify("+8613812345678", "123456");
    ASSERT_TRUE(verified && verified->data);
    EXPECT_EQ(verified->err, "");
    EXPECT_EQ(verified->data->status, 403);
}

TEST_F(PeerCashOutTest, TheLoginAndTheRecordsDescribeTheSpecialCoins) {
    // Each link of this chain may be unset, so all are checked before the reference below is
    // taken.
    ASSERT_TRUE(login && login->data && login->data->conf && login->data->conf->spec_coins);
    const auto& pp = login->data->conf->spec_coins->PP;
    ASSERT_TRUE(pp && pp->switch_pre);
    EXPECT_EQ(pp->switch_max, 1.0f);
    // Three friends for a switch and five switches a day: the redeem test rests on these figures
    // and on the 16 friends below.
    EXPECT_EQ(pp->switch_pre->friends, 3);
    EXPECT_EQ(pp->day_limit, 5);

    const auto info = Info({"SPEC_COINs", "SPEC_COIN_records"});
    ASSERT_TRUE(info && info->SPEC_COINs && info->SPEC_COIN_records && info->SPEC_COIN_records->PP);
    const SPEC_COIN_records_PP& records = *info->SPEC_COIN_records->PP;
    EXPECT_TRUE(records.switch_open);
    EXPECT_EQ(records.switch_cnt, 0);
    // The count must agree with the length of the friends list, and the invited ones are not part
    // of it.
    EXPECT_EQ(records.friend_cnt, 16);
    ASSERT_TRUE(records.friends && records.pre_friends);
    EXPECT_EQ(records.friends->size(), 16u);
    EXPECT_EQ(records.pre_friends->size(), 2u);
    EXPECT_EQ(records.friends->front().nick, "Friend 1");
    EXPECT_EQ(records.pre_friends->front().nick, "Invited 1");
    EXPECT_FALSE(info->basic) << "only the sections asked for";
}

TEST_F(PeerCashOutTest, ASwitchIsPaidByTheBalanceWithinTheFriendsAndTheDaysLimit) {
    // A new player has enough friends but no coins, so this refusal comes from the balance.
    EXPECT_EQ(Redeem(), "NOT ENOUGH COINS");
    AddCoins(10);
    // Above the largest switch of 1, and so refused as a bad request although the balance would
    // cover it.
    EXPECT_EQ(Redeem(2.0f), "BAD REQUEST");
    EXPECT_EQ(Redeem(1.0f, "GP"), "BAD REQUEST");
    // None of the refusals has taken a coin.
    EXPECT_EQ(Balance(), 10.0f);

    // Each switch costs one coin and three friends. After five, the balance is 10 - 5 = 5 and 16 -
    // 15 = 1 friend is left. The sixth would fail for want of friends too, but it reports the
    // day's limit, so that limit is tested first.
    const struct {
        const char* err;
        float balance;
        int32_t switches;
    } steps[] = {
        {"", 9, 1}, {"", 8, 2}, {"", 7, 3}, {"", 6, 4}, {"", 5, 5},
        {"DAY LIMIT", 5, 5},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.switches);
        EXPECT_EQ(Redeem(), s.err);
        EXPECT_EQ(Balance(), s.balance);
        // Reads the count back from the records, so an accepted switch must be stored, and a
        // refused one must not be counted.
        const auto info = Info({"SPEC_COIN_records"});
        ASSERT_TRUE(info && info->SPEC_COIN_records && info->SPEC_COIN_records->PP);
        EXPECT_EQ(info->SPEC_COIN_records->PP->switch_cnt, s.switches);
    }
    // The next day the count starts again, but 16 - 5 x 3 = 1 friend is left for a switch of 3.
    now += 24 * 3600;
    // The day's count has gone back to zero, but friends spent on earlier days stay spent.
    EXPECT_EQ(Redeem(), "NOT ENOUGH FRIENDS");
    EXPECT_EQ(Balance(), 5.0f);
}

// The switches reach the answers of a running server, and an error text
// switch spoils the replies of its type.
TEST(PeerCashOutServerTest, TheServerOptionsAndErrorSwitchesReachThePhoneReplies) {
    qxtest::TempDir temp;
    ProjectTools::GameServerOptions options;
    options.dataFolder = temp.path() / "data";
    // Set before the server is built from the options; the other status keeps its default.
    options.answerSwitches.codeSentStatus = 503;
    ProjectTools::GameServer server(options);
    ASSERT_TRUE(server.Start());
    qxtest::PeerClient client;
    ASSERT_TRUE(client.Connect(server.ports().at(0), server.caFile()));
    ASSERT_TRUE(client.SendText(ProtoJson::Write(LoginOf("device-switch"))));
    ASSERT_EQ(qxtest::TypeOf(client.Read().data), "S2C_reg_login");

    C2S_get_verify_code ask;
    ask.data.emplace().phone_number = "+8613812345678";
    ASSERT_TRUE(client.SendText(ProtoJson::Write(ask)));
    // Takes the very next frame as the answer, without skipping notices as a loop would, so the
    // order of the frames matters here.
    auto sent = ProtoJson::Read<S2C_get_verify_code>(client.Read().data);
    ASSERT_TRUE(sent && sent->data);
    EXPECT_EQ(sent->err, "");
    EXPECT_EQ(sent->data->status, 503);

    // Set while the server runs and the client is connected, and it still takes effect on the next
    // reply of that type.
    server.SetErrorText("S2C_redeem_spec_coin", "SERVER BUSY");
    C2S_redeem_spec_coin redeem;
    redeem.data->amount = 1;
    redeem.data->type = std::string("PP");
    ASSERT_TRUE(client.SendText(ProtoJson::Write(redeem)));
    auto refused = ProtoJson::Read<S2C_redeem_spec_coin>(client.Read().data);
    ASSERT_TRUE(refused);
    // The request itself is well formed. A new player without coins would otherwise read "NOT
    // ENOUGH COINS", so the text can only come from the switch.
    EXPECT_EQ(refused->err, "SERVER BUSY");
}

}  // namespace
