#pragma once
// The controller of the click mask: UICtrlMsg::OpenCommonMask raises it,
// UICtrlMsg::CloseCommonMask drops it. One level only: raises are not
// counted, so one drop removes the mask whatever the number of raises.

#include <any>
#include <cstdint>
#include <memory>

#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class CommonMaskUI;

class CommonMaskUICtrl : public ZendricCore::BaseUICtrl {
public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // The mask held, or null.
    CommonMaskUI* mask() const { return mask_.get(); }

protected:
    void OnInit() override {}
    void OnDispose() override {}

private:
    // Shared with the screen manager, which keeps an open screen until it is destroyed.
    std::shared_ptr<CommonMaskUI> mask_;
};

}  // namespace ProjectApp
