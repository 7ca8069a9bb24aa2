/*
 * Draws the raffle from the model's last extra info and history, and keeps asking for new data
 * while it is open. InitView sets the row makers and item renderers; RefreshExtraInfo sets the
 * list counts that put them to use, so the setup has to come first. RaffleRefresh starts a loop
 * timer whose ticks post RaffleTimer, and RaffleUICtrl calls the refresh methods when data
 * arrives. The countdown runs apart from this, once per update. The model is held weakly and
 * locked for each use; without it a refresh changes nothing.
 */
#include "game/features/engagement/raffle/RaffleUI.h"

#include <cstdint>
#include <string>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/time/TimeMgr.h"
#include "framework/util/time/TimerUtil.h"
#include "game/defs/CtrlMsg.h"
#include "game/features/engagement/raffle/LotteryAwardsChanceSkin.h"
#include "game/features/engagement/raffle/RaffleModel.h"
#include "game/features/engagement/raffle/RaffleTexts.h"
#include "game/features/engagement/raffle/RaffleUICtrl.h"
#include "game/features/engagement/raffle/TicketAndDiamondSkin.h"
#include "game/net/GameCommonHelper.h"
#include "game/net/IconUrlHelper.h"

namespace ProjectApp {

using ZendricCore::CtrlDispatcher;
using ZendricCore::Payload;

namespace {
using Listener = ZendricCore::Action<const Payload&>;
constexpr const char* kPastCountdown = "00:00:00";
constexpr const char* kNoWinnerPrize = "?";
// Turns the server's progress fraction into the bar's percentage: 0.25 becomes 25.
constexpr double kPercent = 100.0;
}  // namespace

RaffleUI::~RaffleUI() {
    // The timer's callback does not depend on the screen, so a task left running would go on
    // posting RaffleTimer after the screen is gone.
    StopRefreshTimer();
}

void RaffleUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "C504_raffle";
    info.componentName = "com_raffle";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    // The countdown is drawn from OnUpdate, so it needs this flag.
    info.isUpdate = true;
}

void RaffleUI::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<RaffleModel>(RaffleModel::kModelName);
}

void RaffleUI::OnSetData(const std::any&) { InitView(); }

// Draws at once what the model already holds; if there is no extra info yet, the first draw comes
// with RaffleUICtrl's OnExtraInfo.
void RaffleUI::OnOpen(const std::any&) { RefreshExtraInfo(); }

void RaffleUI::OnUpdate() { UpdateCountdown(); }

void RaffleUI::OnClose() { StopRefreshTimer(); }

void RaffleUI::OnDestroyUI() {
    StopRefreshTimer();
    poolRows_.Drop();
    oddsRows_.Drop();
}

void RaffleUI::AddListener() {
    CtrlDispatcher::Instance().AddListener(CtrlMsg::RaffleRefresh, Listener(this, &RaffleUI::OnRefreshRequested));
}

void RaffleUI::RemoveListener() {
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::RaffleRefresh,
                                              Listener(this, &RaffleUI::OnRefreshRequested));
}

void RaffleUI::InitView() {
    auto* ctrl = static_cast<RaffleUICtrl*>(uiCtrl);
    if (moreWinnersButton) {
        moreWinnersButton->SetTitle("ALL WINNERS");
        moreWinnersButton->onClick().Set([ctrl] { ctrl->OpenWinners(); });
    }
    if (closeButton) {
        closeButton->SetTitle("CLOSE");
        closeButton->onClick().Set([ctrl] { ctrl->CloseUI({}); });
    }
    // Rows from an earlier InitView are dropped before new makers are set, so that no list item
    // keeps a row built by the old maker.
    poolRows_.Drop();
    oddsRows_.Drop();
    // The renderers hold the screen weakly: a list that draws after the screen is gone finds an
    // empty lock and does nothing, where a raw pointer would dangle. The rows get the model weakly
    // too, so they don't prolong its life.
    std::weak_ptr<BaseUI> self = weak_from_this();
    std::weak_ptr<RaffleModel> raffle = model_;
    if (oddsList) {
        oddsRows_.MakeWith([raffle](engine::GuiObject* item) {
            return BaseListRow<C504_raffle::com_lotteyAwardsChance>::New<LotteryAwardsChanceSkin>(item, raffle);
        });
        oddsList->SetItemRenderer([self](int index, engine::GuiObject* item) {
            if (auto screen = std::static_pointer_cast<RaffleUI>(self.lock())) screen->RenderOddsItem(index, item);
        });
    }
    if (offerList) {
        poolRows_.MakeWith([raffle](engine::GuiObject* item) {
            return BaseListRow<C504_raffle::com_ticketAndDiamond>::New<TicketAndDiamondSkin>(item, raffle);
        });
        offerList->SetItemRenderer([self](int index, engine::GuiObject* item) {
            if (auto screen = std::static_pointer_cast<RaffleUI>(self.lock())) screen->RenderShopItem(index, item);
        });
    }
}

// Draws everything that hangs on the extra info and redraws the latest winner along with it.
// Setting both list counts is also how the odds and shop rows are brought up to date, even though
// the count is the same each time.
void RaffleUI::RefreshExtraInfo() {
    const std::shared_ptr<RaffleModel> raffle = model();
    if (!raffle || !raffle->extraInfo) return;
    const Protocol::S2C_common_raffle_extra_info_data& info = *raffle->extraInfo;
    RefreshHistory();
    if (oddsList) oddsList->SetNumItems(RaffleModel::kRowCount);
    if (progressBar) progressBar->SetValue(info.progress * kPercent);
    // A reveal time of 0 means that none is set; UpdateCountdown tests the same value and leaves
    // the text alone.
    if (countdownStateController)
        countdownStateController->SetSelectedIndex(info.reveal_time == 0 ? kNoRevealPage : kCountingPage);
    if (ticketCountText)
        ticketCountText->SetText(RaffleTexts::Tickets(info.ticket));
    if (offerList) offerList->SetNumItems(RaffleModel::kRowCount);
}

void RaffleUI::RefreshHistory() {
    const std::shared_ptr<RaffleModel> raffle = model();
    if (!raffle || !raffle->historyData) return;
    const auto& history = raffle->historyData->history;
    // The last entry counts as the latest draw: from numbers 6, 7, 8 the screen features 8. The
    // winner is kept as a copy, so a later empty history leaves the earlier one on show.
    if (history && !history->empty()) featuredWinner_ = history->back();
    if (featuredWinner_ && lastNumberText) lastNumberText->SetText("#" + std::to_string(featuredWinner_->NO));
    if (lastPrizeText)
        lastPrizeText->SetText(featuredWinner_ ? "$" + std::to_string(featuredWinner_->price)
                                               : std::string(kNoWinnerPrize));
    if (featuredWinner_) {
        if (winnerNameText) winnerNameText->SetText(featuredWinner_->name.value_or(""));
        GameCommonHelper::Instance().LoadAvatar(winnerAvatarLoader.get(), featuredWinner_->icon.value_or(""));
        if (winnerFlagLoader) {
            const std::optional<std::string> flag =
                IconUrlHelper::Instance().GetNationFlagUrl(featuredWinner_->country.value_or(""));
            winnerFlagLoader->SetURL(flag.value_or(""));
        }
    }
    if (winnerStateController) winnerStateController->SetSelectedIndex(featuredWinner_ ? kWinnerPage : kNoWinnerPage);
}

// Maps the row to a prize through oddsOrder and checks that prize against the configuration. With
// two prizes configured, a row mapped to prize 2 is cleared, whichever position it has in the
// list.
void RaffleUI::RenderOddsItem(int index, engine::GuiObject* item) {
    if (index < 0 || index >= RaffleModel::kRowCount) return;
    RaffleOddsRow* row = oddsRows_.Get(item);
    if (!row) return;
    const std::optional<Protocol::Conf> conf = GameCommonHelper::Instance().GetConf();
    const int prizeIndex = RaffleModel::oddsOrder[static_cast<size_t>(index)];
    if (!conf || !conf->reward || prizeIndex >= static_cast<int>(conf->reward->size())) {
        row->ClearOdds();
        return;
    }
    // The row gets the prize found through oddsOrder but its own list index, not the prize's.
    row->SetOdds((*conf->reward)[static_cast<size_t>(prizeIndex)], index);
}

// Unlike the odds, offers are shown in configuration order, so the index is used directly. With
// two offers, index 2 clears its row.
void RaffleUI::RenderShopItem(int index, engine::GuiObject* item) {
    if (index < 0) return;
    RafflePoolRow* row = poolRows_.Get(item);
    if (!row) return;
    const std::optional<Protocol::Conf> conf = GameCommonHelper::Instance().GetConf();
    if (!conf || !conf->shop || index >= static_cast<int>(conf->shop->size())) {
        row->ClearOffer();
        return;
    }
    row->SetOffer(index, (*conf->shop)[static_cast<size_t>(index)]);
}

void RaffleUI::UpdateCountdown() {
    const std::shared_ptr<RaffleModel> raffle = model();
    if (!raffle || !raffle->extraInfo || raffle->extraInfo->reveal_time == 0 || !countdownText) return;
    // The server's reveal time is read in its low 32 bits, as a signed value.
    const auto revealAt = static_cast<int32_t>(static_cast<uint32_t>(raffle->extraInfo->reveal_time & 0xFFFFFFFF));
    // After the cut to 32 bits, a reveal time of 0x100000005 counts as 5 and 0xFFFFFFFF as -1.
    // With 3661 seconds left the text is "01:01:01"; 0 still goes through FormatHMS, and only
    // negative values take the fixed text.
    const int64_t left = ZendricCore::TimeMgr::Instance().GetLeftSeconds(revealAt);
    countdownText->SetText(left < 0 ? std::string(kPastCountdown) : ZendricCore::TimeMgr::FormatHMS(left));
}

void RaffleUI::OnRefreshRequested(const Payload&) { StartRefreshTimer(); }

void RaffleUI::StartRefreshTimer() {
    // One timer per screen: a second start replaces the first.
    StopRefreshTimer();
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    // The old task has already been stopped here, so without a shared timer IsRefreshTimerRunning
    // reports false.
    if (!timer) {
        ZendricCore::LogUtil::LogWarningFormat("{0}no shared timer: the raffle is not refreshed", tag);
        return;
    }
    // The callback captures nothing and only posts a message, so a tick can't touch a destroyed
    // screen.
    refreshTask_ = timer->AddLoopTimer(kRefreshSeconds, ZendricCore::TimerTask::Callback([](ZendricCore::TimerTask&) {
                                           CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleTimer, Payload{});
                                       }));
}

// Called on close, on teardown, from the destructor and before each start, so it has to bear
// repeated calls: the reset leaves null, and the next call finds nothing to dispose.
// IsRefreshTimerRunning relies on that null as well.
void RaffleUI::StopRefreshTimer() {
    if (refreshTask_) refreshTask_->Dispose();
    refreshTask_.reset();
}

}  // namespace ProjectApp
