#pragma once
// The click mask: an invisible full-screen button on the Top layer that
// swallows every click below it and blocks board input while some process
// must not be interrupted. Screens on higher layers still get their clicks.
// It has no click listener and no behaviour beyond its description.

#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/KV507_commonMask.h"

namespace ProjectApp {

class CommonMaskUI : public ZendricCore::BindingUI<KV507_commonMask::btn_mask> {
public:
    // The layer every click mask opens on.
    static inline ZendricCore::UILayer layer = ZendricCore::UILayer::Top;

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
};

}  // namespace ProjectApp
