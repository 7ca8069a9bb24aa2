#pragma once
// The concrete launch loading screen that LoadingUICtrl creates: once the view
// exists it copies the server label (child 2), the progress bar (child 3) and
// the progress text (child 4) of CS608_loading/com_loading into LoadingUI's
// members; every opening shows
// the server label; SetProgress(percent) moves the bar over 0.3 s.

#include <any>

#include "game/shell/screens/LoadingUI.h"

namespace ProjectApp {

class LoadingUISkin : public LoadingUI {
public:
    static constexpr float ProgressSeconds = 0.3f;

    using LoadingUI::SetProgress;
    void SetProgress(int percent);

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
};

}  // namespace ProjectApp
