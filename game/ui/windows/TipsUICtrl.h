#pragma once
// The controller of the toast: UICtrlMsg::ShowTip (with the text) shows a tip
// unless one is showing, in which case the new one is dropped silently;
// UICtrlMsg::CloseTip closes the tip early; UICtrlMsg::UpdateTip is handed to
// the tip on screen. The tip asks for its own close when its transition ends.

#include <any>
#include <cstdint>
#include <memory>

#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class TipsUI;

class TipsUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;
    void UpdateTip(const std::any& data);

    // The tip held, or null.
    TipsUI* tip() const { return tip_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;

private:
    // Shared with the screen manager, which keeps an open screen until it is destroyed.
    std::shared_ptr<TipsUI> tip_;
};

}  // namespace ProjectApp
