#pragma once
// The build type the platform channel reports (BaseChannel::buildType): ad
// entry points skip the ad for every type but Release while the developer's
// ad-skip switch is on.

namespace ZendricPlugin {

enum class BuildType { Debug = 1, DebugFormal = 2, Release = 3, All = 4 };

}  // namespace ZendricPlugin
