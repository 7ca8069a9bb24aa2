// The development peer's login-day count on the clock of the test: 1 on the
// day the account is made, one more for each later calendar day (UTC), the
// same for every login of one day, and kept across a new peer over the same
// store.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PeerRequests.h"
#include "game/net/protocol/LoginMessages.h"
#include "support/TestHost.h"
#include "tools/game-server/GameServerAnswers.h"
#include "tools/game-server/GameServerStore.h"
#include "tools/game-server/LoginDays.h"

namespace {

using namespace ProjectApp::Protocol;
using ProjectTools::GameServerAnswers;

class LoginDaysAnswersTest : public ::testing::Test {
protected:
    static constexpr int64_t kStart = 1'767'268'800;  // 2026-01-01 12:00:00 UTC
    static constexpr int64_t kHour = 3600;

    LoginDaysAnswersTest() {
        std::string why;
        EXPECT_TRUE(store.Open(temp.path() / "store.sqlite", why)) << why;
        answers.emplace(store, [this] { return now; });
    }

    // The login-day count of a new start's login of the device; -1 without a reply.
    int32_t LoginDays(const std::string& device = "device-days") {
        GameServerAnswers::Session session;
        const auto replies = answers->Answer(session, ProtoJson::Write(qxtest::LoginOf(device)));
        if (replies.size() != 1) return -1;
        const auto reply = ProtoJson::Read<S2C_reg_login>(replies[0].json);
        return reply && reply->data ? reply->data->login_days : -1;
    }

    qxtest::TempDir temp;
    ProjectTools::GameServerStore store;
    int64_t now = kStart;
    std::optional<GameServerAnswers> answers;
};

TEST_F(LoginDaysAnswersTest, TheCountGrowsByOneEachCalendarDayAndStaysWithinADay) {
    const struct {
        const char* when;
        int64_t at;
        int32_t days;
    } logins[] = {
        {"the first login", kStart, 1},
        {"later that day", kStart + 11 * kHour, 1},
        {"just after midnight", kStart + 12 * kHour, 2},
        {"the next evening", kStart + 35 * kHour, 2},
        {"a week after the first", kStart + 7 * 24 * kHour, 8},
    };
    for (const auto& login : logins) {
        SCOPED_TRACE(login.when);
        now = login.at;
        EXPECT_EQ(LoginDays(), login.days);
    }
    // Another device's account starts at 1 on its own first day.
    EXPECT_EQ(LoginDays("device-other"), 1);
    // A new peer over the same store goes on counting.
    answers.emplace(store, [this] { return now; });
    now += 24 * kHour;
    EXPECT_EQ(LoginDays(), 9);
    EXPECT_EQ(LoginDays("device-other"), 2);
}

TEST_F(LoginDaysAnswersTest, AClockBeforeTheRegistrationCountsAsTheFirstDay) {
    EXPECT_EQ(ProjectTools::LoginDays::Count(kStart, kStart - 3 * 24 * kHour), 1);
    EXPECT_EQ(ProjectTools::LoginDays::Count(-kHour, 0), 2) << "the hour before 1970 is a day of its own";
}

}  // namespace
