#pragma once
// The PayPal trial's module model, registered as "PayPalTrialModel": the
// trial's limits from the login configuration (`conf.paypal_trial`), the
// player's trial state from the last `S2C_info` that carried `paypal_trial`,
// and the invited friends of the last friends reply.
//
// Contract:
// - At game start (CtrlMsg SceneShownAfter) the limits are copied from the
//   login configuration; without one every limit keeps its value (0 at first).
//   Hours become seconds as floats and are truncated toward zero.
// - Times are server Unix seconds (TimeMgr::GetServerTimestamp). The queries
//   read that clock and change nothing.
// - Until the first trial state arrives OnlineDoneTime is 0, so the online
//   condition counts as met.
// - Friends is absent until the first friends reply and then replaced whole by
//   each reply, in the reply's order.
// - ChooseState is the page of the trial screen and what happens to its ad
//   button, first match wins: online done and enough friends (3), online done
//   (2), within the ad threshold (0, disabled), today's videos used up (0,
//   disabled), next video allowed (0, enabled), else cooling down (1,
//   disabled). Pages 2 and 3 leave the button as it is.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/features/cashout/trial/PayPalTrialFriendsArgs.h"

namespace ProjectApp {

namespace Protocol {
struct PayPalTrialConf;
struct PayPalTrialInfo;
struct FriendInfo;
}  // namespace Protocol

class PayPalTrialModel : public ZendricCore::BaseModel {
public:
    static constexpr const char* kModelName = "PayPalTrialModel";
    static constexpr const char* tag = "[PayPalTrialModel]";

    static constexpr int kPageVideo = 0;
    static constexpr int kPageCooldown = 1;
    static constexpr int kPageOnline = 2;
    static constexpr int kPageComplete = 3;

    enum class AdButton { Unchanged, Enabled, Disabled };
    struct ScreenState {
        int page = kPageVideo;
        AdButton adButton = AdButton::Unchanged;
        bool operator==(const ScreenState&) const = default;
    };

    PayPalTrialModel();

    // The seven limits of the configuration record.
    void ApplyConf(const Protocol::PayPalTrialConf& conf);
    // The player's trial state, arrived at server second `now`.
    void ApplyTrialInfo(const Protocol::PayPalTrialInfo& info, int64_t now);
    // The friends of a friends reply replace the kept ones.
    void ReplaceFriends(const std::vector<Protocol::FriendInfo>& result);

    int GetOnlineDoneCount() const;
    static int GetOnlineRequiredCount() { return 1; }
    int GetFriendCount() const;
    bool IsWithinAdThreshold() const;
    bool IsAvailable() const;
    bool CanRedeem() const;
    ScreenState ChooseState() const;
    static int64_t Now();

    bool IsGot = false;
    double FirstRedeemUsd = 0;
    int32_t RequireFriendsCount = 0;
    int32_t RequireOnlineSeconds = 0;
    int32_t ValidOnlineSeconds = 0;
    int32_t OnlineDoneTime = 0;
    int32_t TodayAdCount = 0;
    int32_t NextAdTime = 0;
    int32_t AdCooldownSeconds = 0;
    int32_t AdDailyLimit = 0;
    float AdReduceHours = 0;
    int32_t AdThresholdSeconds = 0;
    std::optional<std::vector<PayPalTrialFriendsArgs>> Friends;

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnGameStart(const ZendricCore::Payload& payload);

    ZendricCore::Action<const ZendricCore::Payload&> gameStartListener_;
};

}  // namespace ProjectApp
