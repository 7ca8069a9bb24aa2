#include <gtest/gtest.h>

#include "game/net/LoginModel.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::LoginModel;
namespace Protocol = ProjectApp::Protocol;

class LoginModelTest : public qxtest::FrameworkTest {
protected:
    LoginModel model;
};

TEST_F(LoginModelTest, NothingIsHeldBeforeTheFirstLogin) {
    EXPECT_FALSE(model.loginData());
    EXPECT_EQ(model.GetConf(), nullptr);
    EXPECT_EQ(model.GetInviteCode(), "");
    EXPECT_FALSE(model.isNewUser());
}

TEST_F(LoginModelTest, OnlyTheFirstDayAndFirstLoginIsANewUser) {
    struct Case {
        int days;
        int count;
        bool newUser;
    };
    const Case cases[] = {{1, 1, true}, {1, 2, false}, {2, 1, false}, {0, 0, false}, {3, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + "/" + std::to_string(c.count));
        Protocol::S2C_reg_login_data data;
        data.login_days = c.days;
        data.login_cnt = c.count;
        model.Apply(data, 1700000000);
        EXPECT_EQ(model.isNewUser(), c.newUser);
        EXPECT_EQ(model.loginDays(), c.days);
        EXPECT_EQ(model.loginCount(), c.count);
    }
}

TEST_F(LoginModelTest, TheLastAppliedReplyIsKept) {
    Protocol::S2C_reg_login_data first;
    first.invite_code = "AB12";
    first.conf.emplace().redeem_cash.emplace().currency = "R$";
    model.Apply(first, 1700000000);
    Protocol::S2C_reg_login_data second;
    second.invite_code = "CD34";
    model.Apply(second, 1700000600);
    EXPECT_EQ(model.GetInviteCode(), "CD34");
    EXPECT_EQ(model.GetConf(), nullptr);
    EXPECT_EQ(model.loginTime(), 1700000600);
    ASSERT_TRUE(model.loginData());
    EXPECT_EQ(model.loginData()->invite_code, "CD34");
}

}  // namespace
