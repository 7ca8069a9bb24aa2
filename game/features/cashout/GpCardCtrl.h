#pragma once
// The owner of the three reward balances held on the device (main cash, gold,
// gift cards), the draws that size one reward from the KVGpCard table by the
// player's balance of that kind, the weighted pick of which kind a game pays,
// and the free-reward and declined-reward ("no thanks") counters that decide
// whether a reward needs a video and when an interstitial is due.
//
// Contract:
// - Balances and counters live in the local save data (KVLocalDataCtrl) and
//   survive restarts. Without the local save data every getter answers 0 or
//   false and every setter does nothing, after an error line.
// - A setter stores the value raised to 0 when negative and then posts its
//   change message on CtrlDispatcher (CtrlMsg GoldChanged, MainRewardChanged,
//   AmazonChanged) even when the value was clamped.
// - Draws never fail: a balance above every band, a missing table or a band
//   row without a range falls back to the fixed ranges of KVGpCardVOModel.
//   The last gold and gift-card draws are kept only when they came from a
//   band row (0 after a fallback draw).
// - The draw state (the current reward type, starting as gold, and the last
//   gold and gift-card draws) lives for the run: a restart of the modules
//   makes a new controller that goes on with it. ResetDrawState gives the
//   state of a new run.
// - Every draw takes its numbers from the controller's own random source;
//   random() hands it out so that a test can seed it.
// - Instance() is the controller between its module Init and Dispose; in
//   that span it also serves the balances, draws and counters the reward
//   popups and the bars ask for (RewardPopupServices, HudServices). A reward
//   credited through them adds to its balance by the same setters.
//
// Main thread only.

#include <array>
#include <cstdint>

#include "engine/runtime/Random.h"
#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/data/KVGpCardVOModel.h"
#include "game/ui/rewards/GameRewardType.h"

namespace ProjectApp {

class KVCtrl;
class KVLocalDataCtrl;

class GpCardCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* tag = "[GpCardCtrl]";
    // The reward kinds the weighted pick chooses from, in the order of the
    // weights of AppCommonVOStatic::rewardType.
    static constexpr std::array<int, 3> kRewardTypeValues{0, 1, 2};

    GpCardCtrl();

    static GpCardCtrl* Instance() { return instance_; }

    // ---- balances ----
    float GetMainReward() const;
    int32_t GetGold() const;
    int32_t GetAmazon() const;
    void SetMainReward(float value);
    void SetGold(int32_t value);
    void SetAmazon(int32_t value);

    // ---- the KVGpCard bands ----
    const std::vector<KVGpCardVOModel::VOPtr>& GetKVGpCardList() const;
    // The first row, in table order, whose level of that kind is at least the
    // balance of that kind; null when none is (or the table has no rows).
    KVGpCardVOModel::VOPtr GetMainRewardLevelVO() const;
    KVGpCardVOModel::VOPtr GetAmazonRewardLevelVO() const;
    KVGpCardVOModel::VOPtr GetGoldRewardLevelVO() const;

    // ---- draws ----
    float RollMainReward();
    int32_t RollGoldReward();
    int32_t RollAmazonReward();
    // The last band-row draws of gold and gift cards (0 after a fallback draw).
    static int32_t lastGoldDraw() { return lastGoldDraw_; }
    static int32_t lastGiftDraw() { return lastGiftDraw_; }

    // One weighted pick of a reward kind, 0 to 3.
    int PickRewardTypeByWeight();
    // A weighted pick that is kept as the current reward type.
    int RollRewardType();
    static GameRewardType currentRewardType() { return currentRewardType_; }
    // The draw state of a new run: gold, and no draws kept.
    static void ResetDrawState();

    // ---- free and declined rewards ----
    // Whether a reward may be taken without a video: while fewer free rewards
    // than AppCommonVOStatic::freeReward were taken, or while a one-off free
    // reward is left (reported as "reward_free").
    bool HasFreeReward();
    // Whether the declined-reward counter says an interstitial is due.
    bool IsNoThanksDue() const;
    // The bookkeeping after the player declines a reward.
    void OnNoThanks();

    // The cash-out controller whose interstitial-due flag a decline raises; null when none runs.
    KVCtrl* GetKVCtrl() const;

    engine::Random& random() { return random_; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnGameStart(const ZendricCore::Payload& payload);
    // The local save data; null, after an error line naming the operation, when it does not run.
    static KVLocalDataCtrl* LocalData(const char* operation);

    static inline GpCardCtrl* instance_ = nullptr;
    // The draw state of the run.
    static inline GameRewardType currentRewardType_ = GameRewardType::rewardGold;
    static inline int32_t lastGoldDraw_ = 0;
    static inline int32_t lastGiftDraw_ = 0;
    engine::Random random_;
    ZendricCore::Action<const ZendricCore::Payload&> gameStartListener_;
};

}  // namespace ProjectApp
