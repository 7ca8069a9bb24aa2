#pragma once
// The reveal of a claimable character card and its claim: the card turns
// from its back to its face (a grade "S" card lights its effect as it
// turns), then the player pays one claim with a rewarded video or with the
// card price in gift cards, or closes. Full-screen on the Top layer over the
// background mask, no tweens of the screen manager; made and owned by
// CharacterRewardUICtrl and opened with the card's CharacterData.
//
// A buy below the price toasts "No Enough Money!" and changes nothing; a
// paid claim (CharacterRecords) flies the card to the character flight
// target and closes the screen. The flight belongs to the card, not to the
// screen: the card moves onto the Animation layer keeping its place on the
// screen, shrinks and moves off, and is disposed when it arrives, so a
// closed screen does not cut it short, and a card disposed on the way (the
// UI going away) simply ends its tweens. The effect is the screen's: hidden
// when the card flies, destroyed when the screen closes. Main thread only.

#include <any>
#include <cstdint>

#include "engine/anim/Tween.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV511_CharactorRedeem.h"

namespace ProjectApp {

class CharacterRewardUI : public ZendricCore::BindingUI<KV511_CharactorRedeem::com_characterReward> {
public:
    static constexpr const char* ScreenName = "CharacterRewardUI";
    static constexpr const char* kEffectPath = "Prefab/Effect/effect_character";
    static constexpr const char* kNotEnoughToast = "No Enough Money!";
    static constexpr float kRevealStartScale = 0.8f;
    static constexpr float kRevealGrowSeconds = 0.1f;
    static constexpr float kTurnDelaySeconds = 0.1f;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kTurnDegrees = 90;
    static constexpr float kFlightShrinkSeconds = 0.6f;
    static constexpr float kFlightMoveSeconds = 0.4f;
    // The camera's orthographic size at which the effect keeps its own scale.
    static constexpr float kEffectReferenceSize = 6.4f;
    static constexpr int kFacePageBack = 0;
    static constexpr int kFacePageFront = 1;

    int32_t cardId() const { return cardId_; }
    // The effect object while it exists.
    engine::SceneObject* effect() const { return effect_.get(); }

    // The buy button: a claim for the price in gift cards.
    void Buy();
    // After a paid claim of this card: the card flies off and the screen closes.
    void FinishClaim();

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

private:
    void OnCardTurned();
    void ShowEffect();
    void FlyCard();

    int32_t cardId_ = 0;
    bool specialGrade_ = false;
    engine::Ref<engine::SceneObject> effect_;
    engine::Tween reveal_;
};

}  // namespace ProjectApp
