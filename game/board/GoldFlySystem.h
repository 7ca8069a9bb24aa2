#pragma once
// Gold blocks and the coin that flies from every merge step to the score title.
//
// Listeners, added when the system is built and removed when it is disposed:
// GameWorldMsg 6891 (a merge step starts at its target block, payload Block*)
// makes the target Normal and flies a coin from its cell; GameWorldMsg 6883 (a
// move sequence ended) turns the blocks the last fall created Gold, one rule
// draw per block; CtrlMsg 190022 (a new login day) sets the daily counter
// TodayFlyGoldReward back to 0. The 6883 listener is added before the save
// system's, so the save that follows keeps the new Gold types.
//
// GoldChance draws from BoardRandom::Rules() only once the daily limit allows
// gold, so a capped day makes no draw; the coin's flight-time jitter comes
// from BoardRandom::Looks(). Coins and cash flights are instantiated each time
// and disposed after their flight. Main thread only.

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "framework/dispatch/Payload.h"
#include "framework/ecs/BaseECSSystem.h"

namespace ProjectApp {

class Block;
class GamePlayWorld;

class GoldFlySystem : public ZendricCore::BaseECSSystem {
public:
    static constexpr const char* CoinTemplatePath = "Art/Prefabs/fx_goldcoin_enter";
    static constexpr const char* CashTemplatePath = "Prefab/GoldTrailEffect/paypleReward";
    static constexpr const char* CoinSound = "add_coin";
    static constexpr float CoinSpeed = 850.0f;      // UI units per second
    static constexpr float CoinJitterMin = -0.15f;  // seconds added to the flight, at most 0
    static constexpr float CoinOvershoot = 1.2f;
    static constexpr float CashFlyDuration = 1.5f;
    static constexpr float CashRise = 50.0f;  // UI units upwards

    explicit GoldFlySystem(GamePlayWorld& world);
    ~GoldFlySystem() override;
    void Dispose() override;

    // Whether a new block may turn Gold: the day's limit (the cash limit in
    // cash mode) allows it and a rule draw in [0, 1] is above SpawnFlyGoldPercent.
    static bool GoldChance();
    // Cash mode: EachFlyOpenPayple is 1 and the gifts switch is on.
    static bool IsCashMode();

    void OnBlockMerged(Block* block);
    void MarkGoldBlocks();
    // A coin from the world position to the score title; the value is not shown.
    void FlyCoin(const engine::Vec3& position, int value);
    // Cash rising and fading at the world position; the amount is not shown.
    void FlyCash(float amount, const engine::Vec3& position);

private:
    void OnBlockMergedMsg(const ZendricCore::Payload& payload);
    void OnSequenceEndMsg(const ZendricCore::Payload& payload);
    void OnNewLoginDayMsg(const ZendricCore::Payload& payload);
    void RemoveListeners();

    engine::Ref<GamePlayWorld> gameWorld_;
    bool listening_ = false;
};

}  // namespace ProjectApp
