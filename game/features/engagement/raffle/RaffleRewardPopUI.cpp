/*
 * Shows either the free ticket or the prize of the last draw, and asks for it when the popup is
 * destroyed. OnOpen remembers the kind it was given and fills the texts; OnDestroyUI picks the
 * message from that kind. The popup changes nothing in the raffle model: the controller that
 * receives the message does the claiming.
 */
#include "game/features/engagement/raffle/RaffleRewardPopUI.h"

#include <string>

#include "framework/core/LogUtil.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/features/engagement/raffle/RaffleModel.h"
#include "game/features/engagement/raffle/RaffleTexts.h"
#include "game/net/GameCommonHelper.h"

namespace ProjectApp {

namespace {
constexpr int kCreditPrizeType = 2;
}  // namespace

void RaffleRewardPopUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "C504_raffle";
    info.componentName = "com_raffleRewardPop";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isOpenAnim = true;
}

void RaffleRewardPopUI::OnInit() {
    model_ = ZendricCore::ModuleMgr::Instance().GetModel<RaffleModel>(RaffleModel::kModelName);
}

void RaffleRewardPopUI::OnOpen(const std::any& data) {
    const auto* kind = std::any_cast<RafflePopKind>(&data);
    if (!kind) {
        ZendricCore::LogUtil::LogWarningFormat("{0}opened without a popup kind: nothing is shown", tag);
        return;
    }
    // Kept before the texts are filled, so closing still posts the matching message when the prize
    // details cannot be shown.
    kind_ = *kind;
    if (*kind == RafflePopKind::freeTacket) {
        const std::optional<Protocol::Conf> conf = GameCommonHelper::Instance().GetConf();
        // Without a login configuration the amount falls back to 0 tickets.
        if (amountText) amountText->SetText("FREE " + RaffleTexts::Tickets(conf ? conf->daily_free : 0));
        if (kindController) kindController->SetSelectedIndex(kFreeTicketPage);
        return;
    }
    const std::shared_ptr<RaffleModel> raffle = model_.lock();
    if (!raffle || !raffle->extraInfo) {
        ZendricCore::LogUtil::LogWarningFormat("{0}a prize without the raffle state: nothing is shown", tag);
        return;
    }
    const Protocol::S2C_common_raffle_extra_info_data& info = *raffle->extraInfo;
    if (amountText)
        amountText->SetText(info.reward_type == kCreditPrizeType ? RaffleTexts::Diamonds(info.credit)
                                                                 : "$" + std::to_string(info.USDs));
    // Ranks count from 1 and pages from 0, so rank 1 selects page 0. A waiting prize has a rank
    // other than 0, which this subtraction relies on.
    if (kindController) kindController->SetSelectedIndex(info.rank - 1);
}

void RaffleRewardPopUI::OnDestroyUI() {
    BindingUI::OnDestroyUI();
    // A popup opened without a valid kind has nothing to ask for and closes silently.
    if (!kind_) return;
    ZendricCore::CtrlDispatcher& ctrl = ZendricCore::CtrlDispatcher::Instance();
    // The two messages must not be swapped: the first claims the prize, the second, with an empty
    // payload, asks for the free ticket without a video.
    if (*kind_ == RafflePopKind::reward)
        ctrl.Dispatch(CtrlMsg::RaffleRewardClosedTicket, ZendricCore::Payload{});
    else
        ctrl.Dispatch(CtrlMsg::RaffleRewardClosed, ZendricCore::Payload{});
}

}  // namespace ProjectApp
