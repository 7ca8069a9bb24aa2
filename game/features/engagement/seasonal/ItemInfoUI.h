#pragma once
// The seasonal item info ("KV510_ChristmasActivity" / "com_ItemInfo", Tips
// layer, mask that ignores clicks, open and close tweens, full screen), made
// and owned by ItemInfoUICtrl: the item picture, its name and its task's
// progress ("2.5/10") of the ChristmasTaskDate it opens with; nothing is
// shown without one. Its close button closes it. Main thread only.

#include <any>
#include <optional>

#include "framework/ui/BindingUI.h"
#include "game/data/player/ChristmasTaskDate.h"
#include "game/ui/bindings/KV510_ChristmasActivity.h"

namespace ProjectApp {

class ItemInfoUI : public ZendricCore::BindingUI<KV510_ChristmasActivity::com_ItemInfo> {
public:
    static constexpr const char* ScreenName = "ItemInfoUI";
    static constexpr const char* kCloseTitle = "CLOSE";

    const std::optional<ChristmasTaskDate>& task() const { return task_; }

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnCreate() override;
    void OnSetData(const std::any& data) override;

private:
    void FillItemInfo();

    std::optional<ChristmasTaskDate> task_;
};

}  // namespace ProjectApp
