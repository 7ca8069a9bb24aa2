#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/gui/GuiPackage.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/json/JsonUtil.h"
#include "game/net/IconUrlHelper.h"
#include "game/net/PlayerInfoHelper.h"
#include "support/FrameworkTest.h"

namespace {

using ProjectApp::IconUrlHelper;
using ProjectApp::InfoModel;
using ProjectApp::LoginModel;
using ProjectApp::PlayerInfoHelper;
namespace Protocol = ProjectApp::Protocol;

Protocol::S2C_info Received(const std::string& json) {
    std::string error;
    std::optional<Protocol::S2C_info> message =
        ZendricCore::JsonUtil::FromJson<Protocol::S2C_info>(json, &error);
    EXPECT_TRUE(message) << json << ": " << error;
    if (!message) return {};
    message->SetJson(json);
    return *message;
}

class PlayerInfoHelperTest : public qxtest::FrameworkTest {
protected:
    PlayerInfoHelperTest() {
        info = std::make_shared<InfoModel>();
        login = std::make_shared<LoginModel>();
        ZendricCore::ModuleMgr::Instance().RegisterModel(InfoModel::kModelName, info);
        ZendricCore::ModuleMgr::Instance().RegisterModel(LoginModel::kModelName, login);
        info->Init();
        helper().Init();
    }

    PlayerInfoHelper& helper() { return PlayerInfoHelper::Instance(); }

    std::shared_ptr<InfoModel> info;
    std::shared_ptr<LoginModel> login;
};

TEST_F(PlayerInfoHelperTest, InvitedMeansAPersonalRecordWithInvitedOne) {
    EXPECT_FALSE(helper().IsInvited());  // no personal section
    struct Case {
        int invited;
        bool isInvited;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.invited);
        info->ApplyInfo(Received(R"({"type":"S2C_info","data":{"personal":{"invited":)" +
                                 std::to_string(c.invited) + "}}}"));
        EXPECT_EQ(helper().IsInvited(), c.isInvited);
        ASSERT_TRUE(helper().GetPersonal());
        EXPECT_EQ(helper().GetPersonal()->invited, c.invited);
    }
}

TEST_F(PlayerInfoHelperTest, WakeUpCountsComeFromTheSummary) {
    // Without the section (or its summary) every count is 0.
    EXPECT_EQ(helper().GetWakeUpCount(), 0);
    EXPECT_EQ(helper().GetWakeUpInactiveCount(), 0);
    info->ApplyInfo(Received(R"({"type":"S2C_info","data":{"invite_wakeup":{"can_wakeup":true}}})"));
    EXPECT_EQ(helper().GetWakeUpPending(), 0);

    info->ApplyInfo(Received(
        R"({"type":"S2C_info","data":{"invite_wakeup":{"summary":{"count":10,"active":4,"total":25,"pending":3}}}})"));
    EXPECT_EQ(helper().GetWakeUpCount(), 10);
    EXPECT_EQ(helper().GetWakeUpInactiveCount(), 6);
    EXPECT_EQ(helper().GetWakeUpTotal(), 25);
    EXPECT_EQ(helper().GetWakeUpPending(), 3);
    ASSERT_TRUE(helper().GetInviteWakeup());
}

TEST_F(PlayerInfoHelperTest, InviteCodeAndRewardComeFromTheLastLogin) {
    EXPECT_EQ(helper().GetInviteCode(), "");
    EXPECT_EQ(helper().GetInviteReward(), 0);
    EXPECT_FALSE(helper().GetConf());

    Protocol::S2C_reg_login_data data;
    data.invite_code = "QX7K";
    Protocol::Conf& conf = data.conf.emplace();
    conf.invite.emplace().USD = 2.5;
    conf.redeem_cash.emplace().currency = "R$";
    conf.redeem_cash->USD_rate = 4;
    login->Apply(data, 1700000000);
    EXPECT_EQ(helper().GetInviteCode(), "QX7K");
    EXPECT_DOUBLE_EQ(helper().GetInviteReward(), 10);
    ASSERT_TRUE(helper().GetConf());

    // No currency named: dollars at 1, not the stated rate.
    conf.redeem_cash->currency.reset();
    login->Apply(data, 1700000000);
    EXPECT_DOUBLE_EQ(helper().GetInviteReward(), 2.5);
}

TEST_F(PlayerInfoHelperTest, BeforeInitTheAnswersAreNeutral) {
    info->ApplyInfo(Received(R"({"type":"S2C_info","data":{"personal":{"invited":1}}})"));
    ASSERT_TRUE(helper().IsInvited());
    const PlayerInfoHelper unbound;
    EXPECT_FALSE(unbound.IsInvited());
    EXPECT_FALSE(unbound.GetPersonal());
    EXPECT_EQ(unbound.GetInviteCode(), "");
    EXPECT_EQ(unbound.GetWakeUpTotal(), 0);
}

class IconUrlHelperTest : public qxtest::FrameworkTest {
protected:
    ~IconUrlHelperTest() override { engine::GuiPackage::RemoveAllPackages(); }
    static void Load(const char* id, const char* name, const std::string& items) {
        const std::string json =
            std::string(R"({"id":")") + id + R"(","name":")" + name + R"(","items":[)" + items + "]}";
        ASSERT_NE(engine::GuiPackage::AddPackageFromText(json, std::string("UI/") + name), nullptr);
    }
    static std::string Item(const char* id, const char* name) {
        return std::string(R"({"id":")") + id + R"(","name":")" + name + R"(","width":8,"height":8})";
    }
    IconUrlHelper& icons() { return IconUrlHelper::Instance(); }
};

TEST_F(IconUrlHelperTest, TheModulePackageIsSearchedBeforeTheCommonOne) {
    Load("a001cmod", "A001_commonModule", Item("c01", "coin"));
    Load("a000comn", "A000_common", Item("c02", "coin") + "," + Item("g01", "gem"));
    EXPECT_EQ(icons().GetCommonIconUrl("coin"), engine::GuiPackage::GetItemURL("A001_commonModule", "coin"));
    EXPECT_EQ(icons().GetCommonIconUrl("gem"), engine::GuiPackage::GetItemURL("A000_common", "gem"));
    EXPECT_EQ(icons().GetCommonIconUrl("star"), std::nullopt);
    EXPECT_EQ(icons().GetCommonIconUrl("gem")->rfind("ui://", 0), 0u);
}

TEST_F(IconUrlHelperTest, FlagsAreLowerCaseWithTheDefaultFlagBehind) {
    Load("a000comn", "A000_common", Item("f01", "nation_br") + "," + Item("f00", "nation_default"));
    EXPECT_EQ(icons().GetNationFlagUrl("BR"), engine::GuiPackage::GetItemURL("A000_common", "nation_br"));
    EXPECT_EQ(icons().GetNationFlagUrl("Zz"),
              engine::GuiPackage::GetItemURL("A000_common", "nation_default"));
    engine::GuiPackage::RemoveAllPackages();
    Load("a000comn", "A000_common", Item("f01", "nation_br"));
    EXPECT_EQ(icons().GetNationFlagUrl("ZZ"), std::nullopt);
}

}  // namespace
