/*
 * Checks what opening and closing the update prompt does, and pins a few fixed UI texts. The
 * fixture counts one control message as it is delivered, so a test sets the weak-login switch,
 * closes the prompt and reads the count straight away. The switch, the prompt mark and the
 * listener list outlive a single test, which is why the destructor puts them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "engine/log/Log.h"
#include "framework/core/AppConst.h"
#include "framework/dispatch/Dispatchers.h"
#include "game/defs/CommonUIConst.h"
#include "support/TestHost.h"

namespace {

using namespace ProjectApp;
using ZendricCore::AppConst;
using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;

// Counts CtrlMsg 190013 (the update prompt closed) and restores the weak-login
// switch and the update-prompt mark afterwards.
class CommonUIConstTest : public ::testing::Test {
protected:
    static constexpr uint32_t kUpdatePromptClosed = 190013;

    // Members are initialised before this body runs, so onClosed_ is complete when it is
    // registered. The same object is passed again for removal.
    CommonUIConstTest() : savedWeakLogin_(AppConst::IsWeakLogin) {
        CtrlDispatcher::Instance().AddListener(kUpdatePromptClosed, onClosed_);
    }
    ~CommonUIConstTest() override {
        // The listener goes first: clearing the mark can send the closing message, which would
        // otherwise still reach this fixture.
        CtrlDispatcher::Instance().RemoveListener(kUpdatePromptClosed, onClosed_);
        CommonUIConst::SetUpdateScreenShown(false);
        AppConst::IsWeakLogin = savedWeakLogin_;
    }

    int closedCount = 0;
    qxtest::LogRecorder log;

private:
    bool savedWeakLogin_;
    CtrlDispatcher::Callback onClosed_{[this](const Payload& payload) {
        EXPECT_FALSE(payload.has_value());
        ++closedCount;
    }};
};

TEST_F(CommonUIConstTest, ClosingThePromptTellsTheReconnectScreenOnlyWithoutWeakLogin) {
    struct Case {
        bool weakLogin;
        int expectedClosedMessages;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.weakLogin ? "weak login on" : "weak login off");
        AppConst::IsWeakLogin = c.weakLogin;
        closedCount = 0;
        // Both passes share one recorder and one counter. Without these resets the second pass
        // would find the closing line twice.
        log.Clear();

        CommonUIConst::SetUpdateScreenShown(true);
        EXPECT_TRUE(CommonUIConst::IsUpdateScreenShown());
        EXPECT_EQ(closedCount, 0);
        EXPECT_FALSE(log.Contains("我关闭了更新界面"));

        CommonUIConst::SetUpdateScreenShown(false);
        EXPECT_FALSE(CommonUIConst::IsUpdateScreenShown());
        EXPECT_EQ(closedCount, c.expectedClosedMessages);
        // The line is logged once in both cases: weak login holds back the message, not the log
        // entry.
        EXPECT_EQ(log.Count(engine::LogType::Info, "我关闭了更新界面"), 1);
    }
}

TEST(CommonUIConstTexts, KeepTheirExactTexts) {
    EXPECT_TRUE(CommonUIConst::IsBroadcastOn());
    // Viewing the constants as string_view compares characters and not addresses.
    EXPECT_EQ(std::string_view(CommonUIConst::DefaultHeadIcon), "icon_defaultHead");
    EXPECT_EQ(std::string_view(CommonUIConst::DefaultFlagIcon), "nation_default");
    EXPECT_EQ(std::string_view(CommonUIConst::FlagIconPrefix), "nation_");
    EXPECT_EQ(std::string_view(CommonUIConst::CongratulationPrefix), "congreatulation_");
    EXPECT_EQ(std::string_view(CommonUIConst::TimesSign), "\xC3\x97");
    EXPECT_EQ(std::string_view(CommonUIConst::PlusSign), "+");
    EXPECT_EQ(std::string_view(CommonUIConst::SpriteFolder), "Sprite/");
}

}  // namespace
