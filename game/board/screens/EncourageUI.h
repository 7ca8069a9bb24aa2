#pragma once
// The encouragement banner ("EncourageUI", G501_encourage/com_encourage on
// the Animation layer, no mask and no input block): one picture of the
// package, named by the word it is opened with ("combo5" ... "combo20"),
// plays the component's transition once and then asks its controller to
// close it. Opened with no word it is the ready-go banner: the word "go" and
// the sound "readygo". Open data other than a word counts as no word.
// Main thread only.

#include <any>

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/G501_encourage.h"

namespace ProjectApp {

class EncourageUI : public ZendricCore::BindingUI<G501_encourage::com_encourage> {
public:
    static constexpr const char* ScreenName = "EncourageUI";
    static constexpr const char* UrlPrefix = "ui://G501_encourage/";
    static constexpr const char* ReadyGoWord = "go";
    static constexpr const char* ReadyGoSound = "readygo";

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnOpen(const std::any& data) override;
};

}  // namespace ProjectApp
