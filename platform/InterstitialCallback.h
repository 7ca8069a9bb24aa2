#pragma once
// The open data of the interstitial countdown screen: the step the screen runs
// when its countdown ends (it shows the interstitial and answers whoever asked
// for it). Posted by the channel manager with the countdown screen's open id.
// The screen runs the step at most once: it clears it right after the run.

#include <utility>

#include "framework/core/Callback.h"

namespace ZendricPlugin {

struct InterstitialCallback {
    InterstitialCallback() = default;
    explicit InterstitialCallback(ZendricCore::Action<> step) : action(std::move(step)) {}

    void ClearAction() { action = {}; }

    ZendricCore::Action<> action;
};

}  // namespace ZendricPlugin
