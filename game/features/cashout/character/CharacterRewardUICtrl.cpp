/*
 * Matches rewarded-video answers to the request still waiting and turns a good one into a card
 * claim. WatchVideo stores a numbered request and hands the channel a callback; OnVideoResult
 * checks the number, takes the request out, claims the card and tells a matching open screen to
 * finish.
 */
#include "game/features/cashout/character/CharacterRewardUICtrl.h"

#include "game/features/cashout/character/CharacterRecords.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

void CharacterRewardUICtrl::OnInit() {
    life_ = std::make_shared<int>(0);
}

void CharacterRewardUICtrl::OnDispose() {
    life_.reset();
    pending_.reset();
    SideScreenCtrl::OnDispose();
}

std::optional<uint64_t> CharacterRewardUICtrl::pendingTicket() const {
    if (!pending_) return std::nullopt;
    return pending_->ticket;
}

void CharacterRewardUICtrl::WatchVideo(int32_t idByVo) {
    // Stored before the video is asked for, so even an answer that comes inside that call finds
    // its ticket.
    pending_ = VideoRequest{++lastTicket_, idByVo};
    std::weak_ptr<int> life = life_;
    const uint64_t ticket = pending_->ticket;
    ZendricPlugin::ChannelMgr::Instance().ShowRewardVideo(
        ZendricPlugin::ChannelMgr::ResultCallback([this, life, ticket](bool success) {
            if (!life.expired()) OnVideoResult(ticket, success);
        }),
        kVideoAdScene);
}

void CharacterRewardUICtrl::OnVideoResult(uint64_t ticket, bool success) {
    if (!pending_ || pending_->ticket != ticket) return;
    const int32_t idByVo = pending_->idByVo;
    // Cleared before the claim, so a repeated answer finds nothing pending; the id had to be
    // copied out first.
    pending_.reset();
    if (!success || !CharacterRecords::Claim(idByVo)) return;
    if (CharacterRewardUI* open = screen(); open && open->cardId() == idByVo) open->FinishClaim();
}

}  // namespace ProjectApp
