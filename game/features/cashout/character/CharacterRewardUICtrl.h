#pragma once
// The controller of the character reveal: UICtrlMsg 300227 with the card's
// CharacterData opens it (an open without the record is ignored), 300228
// closes it.
//
// It also keeps the video claim: the video button asks the channel manager
// for a rewarded video (under the default ad scene: the channel numbers its
// scenes, and the character claim has no number of its own) for the screen's
// card. Each request gets a ticket, and only the answer of the latest ticket
// counts, once: a second answer, an answer to an older request, a failed
// video or one after Dispose pays nothing. A successful answer that comes
// after the screen closed still claims the card it was asked for, once, when
// the card is still claimable; the card then flies only when its screen is
// still open. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/data/player/CharacterData.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/cashout/SideScreenCtrl.h"
#include "game/features/cashout/character/CharacterRewardUI.h"

namespace ProjectApp {

class CharacterRewardUICtrl : public SideScreenCtrl<CharacterRewardUI, UICtrlMsg::OpenCharacterReward,
                                                    UICtrlMsg::CloseCharacterReward, CharacterData> {
public:
    static constexpr const char* kVideoAdScene = "Character";

    // Asks for a rewarded video that pays one claim of the card.
    void WatchVideo(int32_t idByVo);
    // The answer to the video request of that ticket.
    void OnVideoResult(uint64_t ticket, bool success);
    // The ticket of the request waiting for its answer, if any.
    std::optional<uint64_t> pendingTicket() const;

protected:
    void OnInit() override;
    void OnDispose() override;

private:
    struct VideoRequest {
        uint64_t ticket = 0;
        int32_t idByVo = 0;
    };
    uint64_t lastTicket_ = 0;
    std::optional<VideoRequest> pending_;
    // Video answers hold it weakly, so that one arriving after Dispose finds it expired.
    std::shared_ptr<int> life_;
};

}  // namespace ProjectApp
