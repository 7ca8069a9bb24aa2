#pragma once
// The four-card reward screen. It deals four face-up cards, each showing a
// reward of the player's reward level (main cash, gold or gift card), turns
// them face down, gathers them in the middle and deals them back to their
// places. The deal also draws a hidden reveal order: the four dealt rewards
// in a uniformly random order. From then on each tap plays a rewarded video;
// a watched video turns the tapped card face up with the next reward of that
// order and flies it to its balance, so the reward a card shows during the
// deal is not the one it gives. When all four rewards have landed, a fifth
// reward of a drawn type flies in and the screen closes. The flights are the
// board glue's balance flights (RewardPopupServices::FlyReward): main cash
// undimmed, gift cards their own, any other type gold.
// On the Top layer over a mask, blocking the board, with the open tween.
// Made and owned by PassLevelRewardUICtrl.
//
// Intro, counted from the open: the cards turn at 1.2 s, gather at 1.8 s,
// spread with the "ppk_click" sound at 2.4 s and take taps from 2.9 s.
// A turn takes 0.3 s to the edge and 0.3 s back; gathering and spreading take
// 0.5 s each; the finale starts 1 s after the last flight has left the screen
// and its reward travels 1 s.
//
// One video at a time: taps while a video plays are ignored, so that no
// second request takes the place of the first. A watched video whose card
// is still turning when the screen closes flies its reward at the close, so
// no watched reward is lost. Without a reward level for the player's main
// cash no cards are dealt: the error is logged and the screen closes on its
// first frame. The order is drawn from the engine's shared random source.

#include <any>
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Math.h"
#include "framework/time/Timer.h"
#include "framework/ui/BindingUI.h"
#include "game/data/player/PassItemData.h"
#include "game/ui/bindings/G105_passLevel.h"
#include "game/ui/rewards/GameRewardType.h"
#include "game/net/KVUrlConst.h"

namespace ProjectApp {

class PassLevelRewardUI : public ZendricCore::BindingUI<G105_passLevel::com_cardMoreReward> {
public:
    static constexpr const char* ScreenName = "PassLevelRewardUI";
    static constexpr int CardCount = 4;
    static constexpr int FaceDownPage = 0;
    static constexpr int FaceUpPage = 1;
    // The intro's steps, in seconds from the open.
    static constexpr float TurnDownAt = 1.2f;
    static constexpr float GatherAt = 1.8f;
    static constexpr float SpreadAt = 2.4f;
    static constexpr float TappableAt = 2.9f;
    static constexpr float TurnHalfSeconds = 0.3f;
    static constexpr float MoveSeconds = 0.5f;
    static constexpr float FinaleDelay = 1.0f;
    static constexpr float FinaleSeconds = 1.0f;
    static constexpr const char* FlyScreenName = "RewardTrasitionUI";

    static constexpr const char* MainCashPicture = KVUrlConst::MainCardBig;
    static constexpr const char* GoldPicture = KVUrlConst::GoldBig;
    static constexpr const char* GiftCardPicture = KVUrlConst::AmazonCardBig;
    static const char* PictureOf(GameRewardType type);

    // The rewards dealt, in card order (empty without a deal).
    const std::vector<PassItemData>& cards() const { return cards_; }
    // The rewards the next openings give, first the next one.
    const std::deque<PassItemData>& revealOrder() const { return revealOrder_; }
    int openedCount() const { return openedCount_; }
    bool IsOpened(int card) const;
    GameRewardType finalType() const { return finalType_; }
    // The card buttons, in card order; null without a view.
    G105_passLevel::btn_passItem* Card(int card) const;
    // Asks for the video of a card, as a tap on it does.
    void TapCard(int card);
    // The finale's check, every frame.
    void OnUpdate() override;

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

private:
    void Deal();
    void DrawRevealOrder();
    void SetCardsTouchable(bool touchable) const;
    void ShowReward(int card, const PassItemData& reward) const;
    void Reveal(int card);
    void FlyCardReward(int card);
    // Turns the card about its vertical axis to `face`, showing `picture` on the
    // far side; `onTurned` runs when the turn is done.
    void TurnCard(int card, int face, std::string picture, std::function<void()> onTurned);
    void StartIntro();
    void StopIntro();
    void AddIntroStep(float at, std::function<void()> step);
    void StartFinale();
    void StopFinale();
    bool AwaitsFlight() const;

    std::vector<PassItemData> cards_;
    std::deque<PassItemData> revealOrder_;
    // What each opened card gives, from the reveal order.
    std::array<PassItemData, CardCount> revealed_{};
    std::array<bool, CardCount> opened_{};
    // Revealed cards whose reward has not flown yet.
    std::array<bool, CardCount> flightDue_{};
    GameRewardType finalType_ = GameRewardType::rewardGold;
    int openedCount_ = 0;
    std::array<engine::Vec2, CardCount> cardPositions_{};
    std::vector<ZendricCore::TimerTaskPtr> introSteps_;
    ZendricCore::TimerTaskPtr finaleTimer_;
    engine::Tween finaleMove_;
    bool finishing_ = false;
    bool videoPending_ = false;
    bool dealt_ = false;
};

}  // namespace ProjectApp
