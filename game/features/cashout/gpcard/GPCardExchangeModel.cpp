/*
 * Reads and writes the gift-card counters directly in the player record and keeps no copy of them.
 * The record manager is looked up again at each access, so it may appear or go away during the
 * model's life. The two grant methods are built from the getters and setters, which gives them the
 * same defaults when there is no record.
 */
#include "game/features/cashout/gpcard/GPCardExchangeModel.h"

#include "framework/dispatch/Dispatchers.h"
#include "game/data/GPCardVOModel.h"
#include "game/data/player/PreferencesMgr.h"
#include "game/defs/CtrlMsg.h"
#include "game/defs/FeatureSwitches.h"
#include "game/net/GameCommonHelper.h"

namespace ProjectApp {

namespace {
PreferencesMgr* Record() { return PreferencesMgr::HasInstance() ? &PreferencesMgr::Instance() : nullptr; }
}  // namespace

// The day listener is a member so that AddListener and RemoveListener pass the same object. It
// captures this, so it has to be removed before the model is destroyed.
GPCardExchangeModel::GPCardExchangeModel()
    : grantsOpen_(FeatureSwitches::IsOpenGPCardExchange),
      newDayListener_([this](const ZendricCore::Payload&) { SetTodayCount(0); }) {}

void GPCardExchangeModel::AddListener() {
    ZendricCore::CtrlDispatcher::Instance().AddListener(CtrlMsg::LoginDaysChanged, newDayListener_);
}

void GPCardExchangeModel::RemoveListener() {
    ZendricCore::CtrlDispatcher::Instance().RemoveListener(CtrlMsg::LoginDaysChanged, newDayListener_);
}

bool GPCardExchangeModel::CanAddGooglePlayCard() const {
    if (!GameCommonHelper::Instance().IsGiftsSwitchOn() || !grantsOpen_) return false;
    const PreferencesMgr* record = Record();
    // Passes the stored id as it is, 0 included, while GetGooglePlayCardID first turns it into the
    // effective id.
    return GPCardVOModel::Instance().CanAddGooglePlayCard(record ? record->GooglePlayCardID() : 0);
}

int32_t GPCardExchangeModel::GetGooglePlayCardID() const {
    const PreferencesMgr* record = Record();
    return GPCardVOModel::EffectiveCardId(record ? record->GooglePlayCardID() : 0);
}

void GPCardExchangeModel::SetGooglePlayCardID(int32_t id) {
    if (PreferencesMgr* record = Record()) record->SetGooglePlayCardID(id);
}

float GPCardExchangeModel::GetTotalReward() const {
    const PreferencesMgr* record = Record();
    return record ? record->TotalGooglePlayCardReward() : 0.0f;
}

void GPCardExchangeModel::SetTotalReward(float total) {
    if (PreferencesMgr* record = Record()) record->SetTotalGooglePlayCardReward(total);
}

int32_t GPCardExchangeModel::GetTodayCount() const {
    const PreferencesMgr* record = Record();
    return record ? record->TodayGooglePlayCardRewardCount() : 0;
}

void GPCardExchangeModel::SetTodayCount(int32_t count) {
    if (PreferencesMgr* record = Record()) record->SetTodayGooglePlayCardRewardCount(count);
}

void GPCardExchangeModel::AddCardReward(float value) {
    SetTotalReward(GetTotalReward() + value);
    // The increment starts from the effective id, not the stored one. On a fresh record a card
    // worth 5 makes the total 5, moves the id from a stored 0, read as 1, to 2, and sets today's
    // count to 1.
    SetGooglePlayCardID(GetGooglePlayCardID() + 1);
    SetTodayCount(GetTodayCount() + 1);
}

void GPCardExchangeModel::AddCardRewardSameCard(float value) {
    // The id is left alone so that a fixed-value card does not use up a row: with id 3 before the
    // grant, the next regular offer is still looked up for 3.
    SetTotalReward(GetTotalReward() + value);
    SetTodayCount(GetTodayCount() + 1);
}

}  // namespace ProjectApp
