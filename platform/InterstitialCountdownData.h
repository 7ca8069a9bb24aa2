#pragma once
// The open data of the interstitial countdown screen: the action the screen
// runs when its countdown ends (it shows the interstitial). Posted by the
// channel manager with the countdown screen's open id.

#include "framework/core/Callback.h"

namespace ZendricPlugin {

struct InterstitialCountdownData {
    ZendricCore::Action<> onCountdownEnd;
};

}  // namespace ZendricPlugin
