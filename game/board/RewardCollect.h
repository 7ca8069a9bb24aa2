#pragma once
// The game reward popup of a finished combo: it draws the amount of the
// reward type, offers either a plain collect (the amount times `noADReward`)
// or a rewarded video (times `haveADReward`), and a no-thanks choice.
//
// Setup stores the caller's answer, the type and whether a video is offered
// (only once no free reward is left); with the gifts switch off every reward
// is gold. Show builds the popup and opens it: the common congratulation
// popup without a video or while a declined reward is paid all the same,
// otherwise the congratulation reward popup with its own video multipliers,
// which then answers the caller itself.
//
// The caller is answered exactly once: true when a reward is credited (it
// then flies to its balance), false when the player declines without one
// or the type has no balance (the phone prize is shown by its own popup).
// A failed video leaves the popup open and answers nothing yet. The counters
// of free rewards and declines live in the local save data.
//
// A builder serves one Show; what the popup's buttons need afterwards is kept
// by the buttons themselves. Main thread only.

#include <functional>
#include <string>
#include <utility>

#include "engine/gui/GuiObject.h"
#include "game/ui/rewards/CongratulationData.h"
#include "game/ui/rewards/GameRewardType.h"

namespace ProjectApp {

class RewardCollect {
public:
    enum class VideoOffer { NotOffered, Offered };

    // The placement of the popup's rewarded video.
    static constexpr const char* VideoPlacement = "GP_CARD";

    explicit RewardCollect(std::string amountText);

    RewardCollect& Setup(GameRewardType type, std::function<void(bool)> onResult, VideoOffer offer);
    // Single fields of the popup's record. Show fills the amount text, its
    // colour and the buttons from the reward type again, so these serve a
    // caller that opens the record (data()) itself.
    RewardCollect& SetAmountText(std::string text) {
        data_.amountText = std::move(text);
        return *this;
    }
    RewardCollect& SetAmountColor(const engine::GuiColor& color) {
        data_.amountColor = color;
        return *this;
    }
    RewardCollect& SetFirstButton(CongratulationData::Button button) {
        data_.firstButton = std::move(button);
        return *this;
    }
    const CongratulationData& data() const { return data_; }
    // Opens the popup for `amount`; 0 draws the amount of the type.
    void Show(float amount);

private:
    CongratulationData data_;
    GameRewardType rewardType_ = GameRewardType::rewardGold;
    bool withVideo_ = false;
    std::function<void(bool)> onResult_;
};

}  // namespace ProjectApp
