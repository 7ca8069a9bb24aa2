/*
 * Deals four reward cards, plays a timed intro, gives one reward per watched video and ends with a
 * fifth reward. Deal resets the state and fills cards_ and revealOrder_; OnOpen then starts the
 * intro, whose last step lets taps through. A tap leads from TapCard through the video's answer to
 * Reveal, TurnCard and FlyCardReward. OnUpdate watches openedCount_ and flightDue_ and starts the
 * finale once, which closes the screen through the controller. OnClose stops the timers and pays
 * whatever flightDue_ still marks.
 */
#include "game/ui/rewards/PassLevelRewardUI.h"

#include <cstddef>
#include <string>

#include "engine/runtime/Random.h"
#include "framework/audio/AudioMgr.h"
#include "framework/core/LogUtil.h"
#include "framework/ui/UIMgr.h"
#include "framework/util/time/TimerUtil.h"
#include "game/data/player/KVLocalDataCtrl.h"
#include "game/net/StatisticCtrl.h"
#include "game/ui/BtnDataServices.h"
#include "game/ui/rewards/PassLevelRewardUICtrl.h"
#include "game/ui/rewards/RewardPopupServices.h"
#include "game/net/VideoRewardType.h"
#include "platform/ChannelMgr.h"

namespace ProjectApp {

using ZendricCore::LogUtil;
using ZendricCore::UIInfo;

namespace {

constexpr const char* kLogPrefix = "[PassLevelRewardUI] ";

// Unlike GameRewardTypeOf, this reads 3 as gold, so a level table can't deal a piece of the
// seasonal prize.
GameRewardType CardKindOf(int32_t cardType) {
    switch (cardType) {
        case 0: return GameRewardType::rewardMain;
        case 2: return GameRewardType::rewardAmazon;
        default: return GameRewardType::rewardGold;
    }
}

// A draw of the type's table; a draw of 0 is drawn once more, since a card
// showing nothing is no reward.
float DrawAmount(GameRewardType type) {
    const float amount = RewardPopupServices::Roll(type);
    return amount != 0 ? amount : RewardPopupServices::Roll(type);
}

// Flies the reward; an amount of 0 is replaced by a new draw of its type.
void FlyReward(GameRewardType type, float amount) {
    RewardPopupServices::FlyReward(type, amount != 0 ? amount : RewardPopupServices::Roll(type));
}

GameRewardType TypeOf(const PassItemData& item) {
    return GameRewardTypeOf(item.type);
}

bool IsFirstVideo() {
    KVLocalDataCtrl* local = KVLocalDataCtrl::Instance();
    // Without player data the video is reported as the first one.
    return local ? local->IsFirstVideo() : true;
}

}  // namespace

const char* PassLevelRewardUI::PictureOf(GameRewardType type) {
    switch (type) {
        case GameRewardType::rewardGold: return GoldPicture;
        case GameRewardType::rewardAmazon: return GiftCardPicture;
        case GameRewardType::rewardMain:
        case GameRewardType::iphone: break;
    }
    // Main cash and the seasonal piece share this picture.
    return MainCashPicture;
}

void PassLevelRewardUI::SetUIInfo(UIInfo& info) {
    info.packageName = "G105_passLevel";
    info.componentName = "com_cardMoreReward";
    info.layer = ZendricCore::UILayer::Top;
    info.isMask = true;
    info.isBlockWorldInput = true;
    info.isOpenAnim = true;
    info.isUpdate = true;
}

G105_passLevel::btn_passItem* PassLevelRewardUI::Card(int card) const {
    auto* v = binding();
    // Callers get null without a view or for an index outside 0 to 3.
    if (!v) return nullptr;
    switch (card) {
        case 0: return v->btn_firstCard.get();
        case 1: return v->btn_secondCard.get();
        case 2: return v->btn_thirdCard.get();
        case 3: return v->btn_fourthCard.get();
        default: return nullptr;
    }
}

bool PassLevelRewardUI::IsOpened(int card) const {
    return card >= 0 && card < CardCount && opened_[static_cast<size_t>(card)];
}

void PassLevelRewardUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->btn_close->onClick().Add([this] { uiCtrl->CloseUI({}); });
    for (int i = 0; i < CardCount; ++i) {
        // The home places are read at creation, before an intro moves a card. Read later, they
        // could be the middle point, and the spread step would then leave the cards there.
        cardPositions_[static_cast<size_t>(i)] = Card(i)->xy();
        Card(i)->onClick().Add([this, i] { TapCard(i); });
    }
}

void PassLevelRewardUI::OnSetData(const std::any&) {
    Deal();
}

// All state is reset before the first check, so a deal that stops early leaves dealt_ false and no
// cards from an earlier one. OnUpdate takes that as the sign to close.
void PassLevelRewardUI::Deal() {
    cards_.clear();
    revealOrder_.clear();
    revealed_ = {};
    openedCount_ = 0;
    opened_ = {};
    flightDue_ = {};
    finishing_ = false;
    videoPending_ = false;
    dealt_ = false;
    auto* v = binding();
    if (!v) return;

    const std::optional<std::vector<int32_t>> cardTypes = RewardPopupServices::CardTypesOfRewardLevel();
    // Three card types are refused; five are accepted, and the first four are dealt.
    if (!cardTypes || cardTypes->size() < static_cast<size_t>(CardCount)) {
        LogUtil::LogError(std::string(kLogPrefix) + "no reward level of " + std::to_string(CardCount) +
                          " cards for the main cash balance");
        SetCardsTouchable(false);
        return;
    }
    for (int i = 0; i < CardCount; ++i) {
        const GameRewardType type = CardKindOf((*cardTypes)[static_cast<size_t>(i)]);
        PassItemData reward;
        reward.type = static_cast<int32_t>(type);
        // The record stores the amount after PaidAmount, so the number shown on a card and the
        // number flown later are the same.
        reward.reward = RewardPopupServices::PaidAmount(type, DrawAmount(type));
        ShowReward(i, reward);
        Card(i)->ldr_rewardIcon->SetURL(PictureOf(type));
        Card(i)->ctrl_face->SetSelectedIndex(FaceUpPage);
        cards_.push_back(reward);
    }
    DrawRevealOrder();
    dealt_ = true;

    // Just the type is fixed here, for the picture; the amount is drawn when the finale flies it.
    finalType_ = RewardPopupServices::RollFinalType();
    v->btn_flyingReward->ldr_reward->SetURL(PictureOf(finalType_));
    StatisticCtrl::LogPayPalImpression();
    // The bar counts the cards opened; the package's own value means nothing here.
    v->pb_progress->SetMax(CardCount);
    v->pb_progress->SetValue(0);
    v->btn_flyingReward->img0->SetVisible(false);
    // The cards stay locked until the intro's last step, so no tap can come while they move.
    SetCardsTouchable(false);
}

// Draws without putting back: each pick leaves the copy, so every dealt reward appears once in the
// order, equal ones included. cards_ itself keeps the card order.
void PassLevelRewardUI::DrawRevealOrder() {
    std::vector<PassItemData> left = cards_;
    engine::Random& random = engine::Random::Shared();
    while (revealOrder_.size() < static_cast<size_t>(CardCount) && !left.empty()) {
        const auto picked = static_cast<size_t>(random.Range(0, static_cast<int>(left.size())));
        revealOrder_.push_back(left[picked]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(picked));
    }
}

void PassLevelRewardUI::ShowReward(int card, const PassItemData& reward) const {
    const std::string text = RewardPopupServices::RewardText(TypeOf(reward), reward.reward);
    Card(card)->txt_reward5->SetText(text);
    Card(card)->txt_reward6->SetText(text);
}

void PassLevelRewardUI::SetCardsTouchable(bool touchable) const {
    // Opened cards stay locked even when the others are unlocked.
    for (int i = 0; i < CardCount; ++i)
        if (auto* card = Card(i)) card->SetTouchable(touchable && !IsOpened(i));
}

void PassLevelRewardUI::OnOpen(const std::any&) {
    // Timers left from an earlier opening are disposed first, so their steps can't mix with the
    // new intro.
    StopFinale();
    StopIntro();
    StartIntro();
}

void PassLevelRewardUI::StartIntro() {
    if (!dealt_) return;
    // The steps are timed against the tween lengths: the turn ends at 1.2 + 0.6 = 1.8 s, when
    // gathering starts. Gathering ends at 2.3 s, before the spread at 2.4 s, and the spread ends
    // at 2.9 s, when taps begin. Changing one constant means checking its neighbours. Each card
    // also gets the same picture here, so the loader keeps no trace of the dealt kind.
    AddIntroStep(TurnDownAt, [this] {
        for (int i = 0; i < CardCount; ++i) TurnCard(i, FaceDownPage, MainCashPicture, {});
    });
    AddIntroStep(GatherAt, [this] {
        const engine::Vec2 middle = binding()->graph7->xy();
        for (int i = 0; i < CardCount; ++i) Card(i)->TweenMove(middle, MoveSeconds);
    });
    AddIntroStep(SpreadAt, [this] {
        if (auto* audio = ZendricCore::AudioMgr::Instance()) audio->PlayDynamicEffect("ppk_click", 0, false);
        for (int i = 0; i < CardCount; ++i)
            Card(i)->TweenMove(cardPositions_[static_cast<size_t>(i)], MoveSeconds);
    });
    AddIntroStep(TappableAt, [this] { SetCardsTouchable(true); });
}

// Each step is its own one-shot timer, counted from this call rather than from the step before.
void PassLevelRewardUI::AddIntroStep(float at, std::function<void()> step) {
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    if (!timer) return;
    // The steps are disposed at the close, before the view goes.
    introSteps_.push_back(timer->AddTimer(at, [step = std::move(step)](ZendricCore::TimerTask&) { step(); }));
}

void PassLevelRewardUI::StopIntro() {
    for (const auto& step : introSteps_)
        if (step) step->Dispose();
    introSteps_.clear();
}

void PassLevelRewardUI::TurnCard(int card, int face, std::string picture, std::function<void()> onTurned) {
    G105_passLevel::btn_passItem* button = Card(card);
    if (!button) return;
    // The turn starts from the page opposite to the target, whatever page the card was on.
    button->ctrl_face->SetSelectedIndex(face == FaceDownPage ? FaceUpPage : FaceDownPage);
    // Both halves are bound to the card, so they end without callbacks once its view is gone.
    engine::Tweens& tweens = engine::Tweens::Instance();
    const auto getRotation = [button] { return button->rotationY(); };
    const auto setRotation = [button](float degrees) { button->SetRotationY(degrees); };
    tweens.To(getRotation, setRotation, 90.0f, TurnHalfSeconds)
        .SetTarget(button, button->life())
        .OnComplete([button, face, picture = std::move(picture), onTurned = std::move(onTurned), getRotation,
                     setRotation] {
            // Picture and page change at 90 degrees, where the card is edge-on and the swap can't
            // be seen. The second half goes back to 0 instead of on to 180, so the new face isn't
            // mirrored.
            button->ldr_rewardIcon->SetURL(picture);
            button->ctrl_face->SetSelectedIndex(face);
            engine::Tween back = engine::Tweens::Instance()
                                     .To(getRotation, setRotation, 0.0f, TurnHalfSeconds)
                                     .SetTarget(button, button->life());
            if (onTurned) back.OnComplete(onTurned);
        });
}

void PassLevelRewardUI::TapCard(int card) {
    if (card < 0 || card >= CardCount) return;
    // An empty order covers both a failed deal and a screen whose rewards are all given.
    if (revealOrder_.empty() || IsOpened(card)) {
        LogUtil::LogError(std::string(kLogPrefix) + " passItemDataQueue.count = 0");
        return;
    }
    // A second request would answer the first one with a failure.
    if (videoPending_) return;
    StatisticCtrl::LogPayPalClick();
    // Set before the request, so an answer that arrives at once still clears it; set afterwards,
    // it would stay true and block later taps.
    videoPending_ = true;
    std::weak_ptr<BaseUI> self = weak_from_this();
    BtnDataServices::RequestRewardVideo("", [self, this, card](bool success) {
        // The answer may come after the screen has closed.
        if (self.expired() || isClose) return;
        videoPending_ = false;
        // A failed video takes nothing from the order: the card stays closed, can be tapped again,
        // and the next reward is unchanged.
        if (!success) return;
        Reveal(card);
        ZendricPlugin::ChannelMgr::Instance().OnEventParam("video_ad_play", "PassReward");
    });
}

// Takes the next reward for whichever card was tapped. If the order starts with gold and then main
// cash, opening card 3 and then card 0 gives gold on card 3 and main cash on card 0, whatever they
// showed in the deal.
void PassLevelRewardUI::Reveal(int card) {
    const auto index = static_cast<size_t>(card);
    if (revealOrder_.empty()) return;
    revealed_[index] = revealOrder_.front();
    revealOrder_.pop_front();
    const PassItemData& reward = revealed_[index];
    RewardPopupServices::RewardedVideo(VideoRewardTypeOf(TypeOf(reward)), IsFirstVideo());
    opened_[index] = true;
    // Marked before the turn starts, so a close during the turn finds the reward still owed.
    flightDue_[index] = true;
    Card(card)->SetTouchable(false);
    ShowReward(card, reward);
    ++openedCount_;
    binding()->pb_progress->SetMax(CardCount);
    binding()->pb_progress->SetValue(openedCount_);
    TurnCard(card, FaceUpPage, PictureOf(TypeOf(reward)), [this, card] { FlyCardReward(card); });
}

void PassLevelRewardUI::FlyCardReward(int card) {
    const auto index = static_cast<size_t>(card);
    if (!flightDue_[index]) return;
    // Cleared before the flight, so the end of the turn and the close can't both pay the same
    // card.
    flightDue_[index] = false;
    FlyReward(TypeOf(revealed_[index]), revealed_[index].reward);
}

bool PassLevelRewardUI::AwaitsFlight() const {
    for (bool due : flightDue_)
        if (due) return true;
    return false;
}

void PassLevelRewardUI::OnUpdate() {
    if (isClose) return;
    if (!dealt_) {
        uiCtrl->CloseUI({});
        return;
    }
    // AwaitsFlight covers the time from the reveal until the card has turned and its flight is
    // requested; the screen check below covers the flight itself. Without the first, the fourth
    // card could count as landed while still turning.
    if (openedCount_ < CardCount || finishing_ || AwaitsFlight()) return;
    if (uiMgr && uiMgr->IsExistUI(FlyScreenName)) return;
    // This check runs every frame, so the flag keeps later frames from starting a second finale.
    finishing_ = true;
    StopFinale();
    ZendricCore::Timer* timer = ZendricCore::TimerUtil::GetTimer();
    if (!timer) return;
    finaleTimer_ = timer->AddTimer(FinaleDelay, [this](ZendricCore::TimerTask&) { StartFinale(); });
}

void PassLevelRewardUI::StartFinale() {
    auto* v = binding();
    if (!v) return;
    engine::GuiObject* reward = v->btn_flyingReward.get();
    // The target is taken in root coordinates before the layer call and converted afterwards for
    // the parent the reward has by then. A local position taken earlier would be wrong if the call
    // changes the parent.
    const engine::Vec2 targetRoot = v->graph_flyAnchor->LocalToRoot({0, 0});
    if (uiMgr) uiMgr->SetGObjectUILayer(ZendricCore::UILayer::Animation, {reward});
    const engine::Vec2 target = reward->parent() ? reward->parent()->RootToLocal(targetRoot) : targetRoot;
    reward->TweenScale({1.5f, 1.5f}, FinaleSeconds);
    finaleMove_ = reward->TweenMove(target, FinaleSeconds);
    finaleMove_.OnComplete([this, reward] {
        // Dropped before CloseUI, so OnClose sees no active move and doesn't reset the layer
        // again.
        finaleMove_ = engine::Tween{};
        if (uiMgr) uiMgr->ResetGObjectUILayer({reward});
        // The 0 makes the helper draw the amount now.
        FlyReward(finalType_, 0);
        reward->SetVisible(false);
        uiCtrl->CloseUI({});
    });
}

void PassLevelRewardUI::StopFinale() {
    // This ends just the delay before the finale; a move already under way is handled in OnClose.
    if (finaleTimer_) finaleTimer_->Dispose();
    finaleTimer_.reset();
}

void PassLevelRewardUI::OnClose() {
    // Timers go first, so no intro step or finale can start while the screen is being taken down.
    StopIntro();
    StopFinale();
    // A watched video pays even when its card had no time to finish turning.
    for (int i = 0; i < CardCount; ++i) FlyCardReward(i);
    if (finaleMove_.active()) {
        // The move's callback uses this screen and its reward button, so it must not outlive them;
        // the button then returns to its own layer.
        finaleMove_.Kill();
        if (auto* v = binding(); v && uiMgr) uiMgr->ResetGObjectUILayer({v->btn_flyingReward.get()});
    }
    cards_.clear();
    revealOrder_.clear();
}

}  // namespace ProjectApp
