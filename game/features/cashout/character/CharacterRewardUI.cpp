/*
 * Plays the reveal of a card and, after a paid claim, sends the card flying and closes. OnSetData
 * stores the card id and grade, OnOpen starts the tweens, and OnCardTurned swaps the face halfway
 * and uses the stored grade to decide on the effect. Buy claims through CharacterRecords, while
 * the video button passes the id to the controller. FinishClaim starts the flight before the
 * close, and both of these kill the reveal tween.
 */
#include "game/features/cashout/character/CharacterRewardUI.h"

#include "framework/module/ModuleBases.h"

#include <string>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/input/Camera.h"
#include "engine/scene/Host.h"
#include "framework/core/LogUtil.h"
#include "framework/ui/UIMgr.h"
#include "game/board/BoardTemplates.h"
#include "game/board/GameFlowHelper.h"
#include "game/data/CharacterCardVOModel.h"
#include "game/data/player/CharacterData.h"
#include "game/features/cashout/KVCtrl.h"
#include "game/features/cashout/character/CharacterRecords.h"
#include "game/features/cashout/character/CharacterRewardUICtrl.h"
#include "game/ui/CameraMgr.h"
#include "game/ui/rewards/RewardFlyTargets.h"

namespace ProjectApp {

void CharacterRewardUI::SetUIInfo(ZendricCore::UIInfo& info) {
    info.packageName = "KV511_CharactorRedeem";
    info.componentName = "com_characterReward";
    info.layer = ZendricCore::UILayer::Top;
    info.isBlockWorldInput = true;
    info.isMask = true;
}

void CharacterRewardUI::OnCreate() {
    auto* v = binding();
    if (!v) return;
    v->btn_close->onClick().Set([this] { uiCtrl->CloseUI({}); });
    // The cast relies on this screen being owned by a CharacterRewardUICtrl; another controller
    // type here would be undefined behaviour.
    v->btn_video->onClick().Set([this] { static_cast<CharacterRewardUICtrl&>(*uiCtrl).WatchVideo(cardId_); });
    v->btn_buy->onClick().Set([this] { Buy(); });
    v->btn_video->SetTitle("WATCH VIDEO");
    v->btn_buy->SetTitle("BUY");
}

void CharacterRewardUI::OnSetData(const std::any& data) {
    auto* v = binding();
    const auto* record = std::any_cast<CharacterData>(&data);
    if (!v || !record) return;
    cardId_ = record->idByVo;
    v->btn_buy->txt_price->SetText(std::to_string(CharacterRecords::BuyPrice()) + " gift cards");
    auto& card = *v->com_revealedCard;
    card.ldr_card->SetURL(CharacterCardVO::GameIdUrlPrefix + std::to_string(cardId_));
    const CharacterCardVOModel::VOPtr row = KVCtrl::GetCharacterCardVO(cardId_);
    // The grade is kept for the moment the card turns; without a card row it is false and no
    // effect appears.
    specialGrade_ = row && row->IsSpecialGrade();
    if (row) card.ctrl_grade->SetSelectedIndex(row->GradeLevel());
}

void CharacterRewardUI::OnOpen(const std::any&) {
    auto* v = binding();
    if (!v) return;
    KV511_CharactorRedeem::com_item* card = v->com_revealedCard.get();
    card->ctrl_face->SetSelectedIndex(kFacePageBack);
    card->SetScale(kRevealStartScale, kRevealStartScale);
    card->SetRotationY(0);
    engine::Tweens& tweens = engine::Tweens::Instance();
    // The tween callbacks hold a Ref, not the raw pointer, so a step that runs after the card is
    // gone does nothing.
    const engine::Ref<engine::GuiObject> cardRef = card->ref();
    auto scaleCard = [cardRef](float s) {
        if (cardRef) cardRef->SetScale(s, s);
    };
    auto turnCard = [cardRef](float degrees) {
        if (cardRef) cardRef->SetRotationY(degrees);
    };
    // The turn is joined to the grow, and its 0.1 s delay equals the grow time, so the card
    // reaches full size before it turns. At 90 degrees it is edge-on, which hides the change of
    // face; the last tween brings it back to 0. The whole reveal takes 0.1 + 0.2 + 0.2 = 0.5 s.
    engine::Tween turn = tweens.To(0.0f, kTurnDegrees, kTurnSeconds, turnCard)
                             .SetDelay(kTurnDelaySeconds)
                             .SetTarget(card, card->life())
                             .OnComplete([this] { OnCardTurned(); });
    reveal_ = tweens.Sequence()
                  .Append(tweens.To(kRevealStartScale, 1.0f, kRevealGrowSeconds, scaleCard).SetTarget(card, card->life()))
                  .Join(turn)
                  .Append(tweens.To(kTurnDegrees, 0.0f, kTurnSeconds, turnCard).SetTarget(card, card->life()))
                  .SetTarget(card, card->life())
                  .OnComplete([this] {
                      if (auto* view = binding(); view && view->trans_revealEnd) view->trans_revealEnd->Play();
                  });
}

void CharacterRewardUI::OnCardTurned() {
    auto* v = binding();
    // The turn may complete while the screen is closing; the face and effect are then left alone.
    if (!v || isClose) return;
    v->com_revealedCard->ctrl_face->SetSelectedIndex(kFacePageFront);
    if (specialGrade_) ShowEffect();
}

void CharacterRewardUI::ShowEffect() {
    auto* v = binding();
    if (!v || effect_) return;
    engine::SceneObject* effect = BoardTemplates::Instantiate(nullptr, kEffectPath, nullptr, ScreenName);
    if (!effect) return;
    const engine::Camera* camera = CameraMgr::Instance().mainCamera();
    // The effect scales with the camera's view: a size of 6.4 gives 1, 9.6 gives 1.5, and no
    // camera gives 1. The scale goes on the children, not on the root.
    const float scale = camera ? camera->orthographicSize / kEffectReferenceSize : 1.0f;
    for (engine::SceneObject* child : effect->children()) child->SetLocalScale({scale, scale, scale});
    KVCtrl::AttachSceneObject(v->com_revealedCard->graph_effect.get(), effect);
    effect_ = effect->ref();
}

void CharacterRewardUI::Buy() {
    // A tap during the close must not pay, because FinishClaim would then return without doing
    // anything.
    if (isClose) return;
    switch (CharacterRecords::Buy(cardId_)) {
        case CharacterRecords::BuyResult::NotEnough:
            GameFlowHelper::ShowToast(kNotEnoughToast);
            break;
        case CharacterRecords::BuyResult::Bought:
            FinishClaim();
            break;
        case CharacterRecords::BuyResult::NotClaimable:
            ZendricCore::LogUtil::LogWarningFormat("[{0}] card {1} cannot be bought now", ScreenName, cardId_);
            break;
    }
}

void CharacterRewardUI::FinishClaim() {
    if (isClose) return;
    // The flight comes first because it needs the bound card and moves it to another layer before
    // the screen closes.
    FlyCard();
    uiCtrl->CloseUI({});
}

void CharacterRewardUI::FlyCard() {
    auto* v = binding();
    if (!v) return;
    // The reveal also writes the card's scale, so it is stopped before the shrink begins.
    reveal_.Kill();
    if (engine::SceneObject* effect = effect_.get()) effect->SetActive(false);
    engine::GuiObject* card = v->com_revealedCard.get();
    if (uiMgr) uiMgr->SetGObjectUILayer(ZendricCore::UILayer::Animation, {card});
    const engine::Vec2 targetRoot = RewardFlyTargets::Current().characterRedeemPoint;
    // The flight point is in root coordinates but the move is relative to the parent. The parent
    // is read after the layer change, so the conversion uses the one the card flies under.
    const engine::Vec2 target = card->parent() ? card->parent()->RootToLocal(targetRoot) : targetRoot;
    card->TweenScale({0, 0}, kFlightShrinkSeconds);
    const engine::Ref<engine::GuiObject> cardRef = card->ref();
    // Arrival at 0.4 s disposes the card, ahead of the 0.6 s shrink, so it vanishes while still
    // shrinking.
    card->TweenMove(target, kFlightMoveSeconds).OnComplete([cardRef] {
        if (cardRef) cardRef->Dispose();
    });
}

void CharacterRewardUI::OnClose() {
    // A close without a claim can come in mid-reveal, and the tween's callbacks use this screen.
    reveal_.Kill();
    engine::SceneObject* effect = effect_.get();
    if (!effect) return;
    // The effect is taken out of its holder before it is destroyed, so the holder is not left with
    // a dead object. The checks cover a card that is already gone.
    if (auto* v = binding(); v && v->com_revealedCard && v->com_revealedCard->graph_effect)
        v->com_revealedCard->graph_effect->TakeNativeObject();
    if (engine::Host* host = engine::Host::TryCurrent()) host->Destroy(effect);
    effect_ = {};
}

}  // namespace ProjectApp
