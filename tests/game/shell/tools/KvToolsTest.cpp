// The developer tools panel: refused in a release build, and what each of
// its controls does to the balances and the local save data.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/cashout/CashoutFixture.h"
#include "engine/gui/GuiEvents.h"
#include "framework/ui/UIMgr.h"
#include "game/data/PpCardVOModel.h"
#include "game/defs/UICtrlMsg.h"
#include "game/shell/tools/KvToolActions.h"
#include "game/shell/tools/KvToolsUI.h"
#include "game/shell/tools/KvToolsUICtrl.h"
#include "game/ui/bindings/UIPackageRegister.h"
#include "platform/BaseChannel.h"
#include "platform/Channel.h"

namespace {

using namespace ProjectApp;
using ZendricPlugin::BuildType;

// Opens the developer panel through its UI message and clicks its controls, then reads the results
// from the card and local-data controllers of the cashout fixture. Whether the panel opens depends
// on the build type that the installed channel answers, so this small channel class lets a case
// choose it. Screens open and close without tweens, which lets a case check the outcome right
// after a click without running frames.
class BuildChannel : public ZendricPlugin::BaseChannel {
public:
    explicit BuildChannel(BuildType type) : type_(type) {}
    BuildType buildType() override { return type_; }

private:
    BuildType type_;
};

// Two PpCard rows whose lowest queue rank is 100.
constexpr const char* kCards =
    "{\"PpCard\":["
    "{\"id\":1,\"taskType\":2,\"consumeType\":0,\"consumeValue\":300,\"reward\":300,\"levelCount\":12,"
    "\"mainCardValue\":50,\"taskByDay\":3,\"rankBy1\":[1000,2000],\"rankAddBy2\":[10,20],\"rankBy3\":500,"
    "\"rankRemoveBy3\":[1,3],\"rankBy4\":[100,200]},"
    "{\"id\":2,\"taskType\":2,\"consumeType\":0,\"consumeValue\":300,\"reward\":300,\"levelCount\":12,"
    "\"mainCardValue\":50,\"taskByDay\":3,\"rankBy1\":[1000,2000],\"rankAddBy2\":[10,20],\"rankBy3\":500,"
    "\"rankRemoveBy3\":[1,3],\"rankBy4\":[100,200]}]}";

class KvToolsTest : public cashouttest::CashoutFixture {
protected:
    KvToolsTest() {
        // The fixture's packaged folder holds only the tables; the panel needs the UI packages too.
        std::filesystem::copy(std::filesystem::path(QX_PACKAGED_ASSETS) / "UI", packaged / "UI",
                              std::filesystem::copy_options::recursive);
        // The binders must run before the first opening, since the cases use the panel through its
        // generated view class.
        UIPackageRegister::BindAllPackages();
        mgr().Init();
        mgr().SetTweenEnabled(false);
        // Most cases need the panel to open, so a debug build is the starting point; the release
        // case installs its own channels.
        UseBuild(BuildType::Debug);
        ctrl.Init();
    }
    // Open screens go first, while their controller is still alive. The controller is a plain
    // member here, so it has to be disposed by hand, and the channel is global and would otherwise
    // reach the next case.
    ~KvToolsTest() override {
        mgr().CloseAllUI();
        ctrl.Dispose();
        ZendricPlugin::Channel::Dispose();
    }

    static ZendricCore::UIMgr& mgr() { return *ZendricCore::UIMgr::Instance(); }
    static void UseBuild(BuildType type) { ZendricPlugin::Channel::Init(std::make_unique<BuildChannel>(type)); }
    static void Post(uint32_t id) { ZendricCore::UICtrlDispatcher::Instance().Dispatch(id, {}); }
    // The returned view belongs to the screen just opened; after a close it must be fetched again
    // with another Open().
    KV9_kvTool::com_kvTools& Open() {
        Post(UICtrlMsg::OpenKvTools);
        EXPECT_NE(ctrl.screen(), nullptr);
        return *ctrl.screen()->binding();
    }
    static void Click(engine::GuiObject* object) { object->DispatchEvent(engine::GuiEventType::Click); }
    // In these cases state 1 is a running task, for which beginTime matters, and state 2 a queued
    // card, for which the rank matters.
    MainCardData Card(int state, int64_t beginTime, int rank) const {
        MainCardData card;
        card.redeemState = state;
        card.beginTime = beginTime;
        card.curRank = rank;
        return card;
    }

    KvToolsUICtrl ctrl;
};

TEST_F(KvToolsTest, ThePanelNeverOpensInAReleaseBuild) {
    const struct {
        const char* name;
        std::function<void()> install;
        bool opens;
    } cases[] = {
        {"debug", [] { UseBuild(BuildType::Debug); }, true},
        {"debug formal", [] { UseBuild(BuildType::DebugFormal); }, true},
        {"all", [] { UseBuild(BuildType::All); }, true},
        {"release", [] { UseBuild(BuildType::Release); }, false},
        {"no channel", [] { ZendricPlugin::Channel::Dispose(); }, false},
    };
    // Each row replaces or removes the channel just before the request, so the controller must ask
    // for the build type at every opening and not remember it from Init.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.install();
        Post(UICtrlMsg::OpenKvTools);
        EXPECT_EQ(ctrl.screen() != nullptr, c.opens);
        // Sent for the refused rows as well: closing a panel that never opened must leave the
        // screen null.
        Post(UICtrlMsg::CloseKvTools);
        EXPECT_EQ(ctrl.screen(), nullptr);
    }
}

TEST_F(KvToolsTest, ThePanelDescribesItselfAndOpensOnce) {
    Open();
    Post(UICtrlMsg::OpenKvTools);
    int open = 0;
    // Counts by name over all open screens, so a second panel would show even if the controller
    // had lost track of the first.
    for (const auto& ui : mgr().openUIs()) open += ui->uiName == "KvToolsUI" ? 1 : 0;
    EXPECT_EQ(open, 1);
    const auto& info = ctrl.screen()->uiInfo;
    EXPECT_EQ(info.layer, ZendricCore::UILayer::System);
    EXPECT_TRUE(info.isMask && info.isBlockWorldInput && info.isOpenAnim && info.isCloseAnim);
    Click(ctrl.screen()->binding()->btn_close.get());
    EXPECT_EQ(ctrl.screen(), nullptr);
}

TEST_F(KvToolsTest, TheAdSwitchFlipsTheSkipAndShowsIt) {
    auto* view = &Open();
    // Index 1 is the look with the ad skip off and index 0 the look with it on.
    EXPECT_EQ(view->btn_adSkip->ctrl_switch->selectedIndex(), 1);
    Click(view->btn_adSkip.get());
    EXPECT_TRUE(local->AdState());
    EXPECT_EQ(view->btn_adSkip->ctrl_switch->selectedIndex(), 0);
    Post(UICtrlMsg::CloseKvTools);
    // The panel is a new view here, so index 0 can only come from the saved state and not from the
    // earlier click.
    view = &Open();
    EXPECT_EQ(view->btn_adSkip->ctrl_switch->selectedIndex(), 0);
    Click(view->btn_adSkip.get());
    EXPECT_FALSE(local->AdState());
}

TEST_F(KvToolsTest, TheBalanceButtonsAddTheirAmounts) {
    cards->SetMainReward(12.5f);
    cards->SetGold(1000);
    cards->SetAmazon(7);
    local->SetHighestNumber(9);
    // Drops the messages sent by the setters above, so the counts below hold only what the clicks
    // send.
    ClearCounts();
    auto& view = Open();
    Click(view.btn_addCash.get());
    Click(view.btn_addGold.get());
    Click(view.btn_addGiftCards.get());
    Click(view.btn_raiseHighest.get());
    // The steps are 500 cash, 500000 gold, 500 gift cards and 20 on the highest number: 12.5
    // becomes 512.5, 1000 becomes 501000, 7 becomes 507 and 9 becomes 29.
    EXPECT_FLOAT_EQ(cards->GetMainReward(), 512.5f);
    EXPECT_EQ(cards->GetGold(), 501000);
    EXPECT_EQ(cards->GetAmazon(), 507);
    EXPECT_EQ(local->HighestNumber(), 29);
    EXPECT_EQ(CtrlCount(300019), 1);
    EXPECT_EQ(CtrlCount(300010), 1);
    EXPECT_EQ(CtrlCount(300023), 1);
}

TEST_F(KvToolsTest, TheFastForwardMovesRunningTasksAndTheSpinRefresh) {
    local->SetChristmasSpinReresh(100000);
    // One card that would go below zero, one queued card that must stay as it is, and one card
    // with room for the whole step.
    local->SetMainRedeemDataList({Card(1, 10000, 0), Card(2, 50000, 300), Card(1, 30000, 0)});
    Click(Open().btn_fastForward.get());
    const std::vector<MainCardData>& list = local->MainRedeemDataList();
    EXPECT_EQ(list[0].beginTime, 0);  // 10000 - 21600 is below 0
    EXPECT_EQ(list[1].beginTime, 50000);
    // 30000 - 21600 = 8400.
    EXPECT_EQ(list[2].beginTime, 8400);
    EXPECT_EQ(local->ChristmasSpinReresh(), 100000 - 21600);

    // Saved: a fresh read of the store sees the same.
    local->Dispose();
    // The new controller has no list in memory, so the value below must come from the store.
    local = std::make_shared<KVLocalDataCtrl>();
    local->Init();
    EXPECT_EQ(local->MainRedeemDataList()[2].beginTime, 8400);

    // With no cards the spin refresh still moves.
    local->SetMainRedeemDataList({});
    // Calls the action directly, without the panel. An empty card list must not end it early: the
    // refresh time goes from 78400 to 56800.
    KvToolActions::FastForward();
    EXPECT_EQ(local->ChristmasSpinReresh(), 100000 - 2 * 21600);
}

TEST_F(KvToolsTest, TheRankButtonsMoveQueuedCardsUpToTheLowestRank) {
    ASSERT_TRUE(LoadClient<PpCardVOModel>(kCards));
    // Index 2 has no table row and is skipped.
    local->SetMainRedeemDataList({Card(2, 0, 1000), Card(1, 0, 1000), Card(2, 0, 1000)});
    auto& view = Open();
    // Ranks count down towards the front of the queue, so moving up by 10 takes 1000 to 990.
    Click(view.btn_rankUp10.get());
    EXPECT_EQ(local->MainRedeemDataList()[0].curRank, 990);
    Click(view.btn_rankUp500.get());
    EXPECT_EQ(local->MainRedeemDataList()[0].curRank, 490);
    Click(view.btn_rankUp500.get());
    // 490 - 500 would be -10; the result is held at 100, the lowest rank in the table row.
    EXPECT_EQ(local->MainRedeemDataList()[0].curRank, 100);
    Click(view.btn_rankUp500.get());
    // A card already at the lowest rank stays there however often the button is pressed.
    EXPECT_EQ(local->MainRedeemDataList()[0].curRank, 100);
    EXPECT_EQ(local->MainRedeemDataList()[1].curRank, 1000);  // task running, not queued
    // This card is queued like the first, but with only two table rows index 2 finds none, so its
    // rank is kept and an error is logged.
    EXPECT_EQ(local->MainRedeemDataList()[2].curRank, 1000);
    EXPECT_TRUE(log.Contains("ppcardVoList is error, _index = "));
}

}  // namespace
