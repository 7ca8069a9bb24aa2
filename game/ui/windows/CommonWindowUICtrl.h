#pragma once
// The controller of the common confirm window: UICtrlMsg::OpenCommonWindow
// (with a CommonWindowData) opens a window, UICtrlMsg::CloseCommonWindow
// closes it. Button callbacks receive this controller and usually end with
// CloseUI.
//
// One window at a time: an open while a window shows closes that window
// first, so that the controller always holds the window on screen and a
// close message can never leave an orphan window blocking the board.

#include <any>
#include <cstdint>
#include <memory>

#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class CommonWindowUI;

class CommonWindowUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // The window held, or null.
    CommonWindowUI* window() const { return window_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override {}

private:
    // Shared with the screen manager, which keeps an open screen until its close tween ends.
    std::shared_ptr<CommonWindowUI> window_;
};

}  // namespace ProjectApp
