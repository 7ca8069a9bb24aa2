#pragma once
// The advertising placements the ad networks know. The channel manager shows
// and asks readiness for the default interstitial placement, and starts the
// rewarded-video placement at the mediation one until it shows its first
// rewarded video, from then on the indexed one. The game-over and task
// interstitials are placements of the networks' dashboards that this client
// does not show.

namespace ZendricPlugin::AdPlacementNames {

inline constexpr const char* GameOverInterstitial = "gameover_fs_close";
inline constexpr const char* TaskInterstitial = "Interstitial_fs_task";
inline constexpr const char* DefaultInterstitial = "Interstitial_fs_close";
inline constexpr const char* FirstRewardedVideo = "RewardVideo_fs_mediation";
inline constexpr const char* RewardedVideo = "INDEX_REWARD";

}  // namespace ZendricPlugin::AdPlacementNames
