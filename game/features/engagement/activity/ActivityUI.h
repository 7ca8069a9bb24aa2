#pragma once
// The activity list ("CS606_sprintActivity" / "com_sprintActivity", Top
// layer, mask): one ActivityRow per ActivityModel entry, in its order, in a
// virtual list, and a close button. The list shows the entries as they are
// when the screen opens. Made and owned by ActivityUICtrl; its list is
// filled by its skin (ActivityUISkin). Main thread only.

#include <any>
#include <memory>

#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BindingUI.h"
#include "game/features/engagement/activity/ActivityRow.h"
#include "game/ui/ListRows.h"
#include "game/ui/bindings/CS606_sprintActivity.h"

namespace ProjectApp {

class ActivityUI : public ZendricCore::BindingUI<CS606_sprintActivity::com_sprintActivity> {
public:
    static constexpr const char* ScreenName = "ActivityUI";

    // The row made for a list item; null when none was made.
    ActivityRow* RowOf(engine::GuiObject* item) const { return rows_.Find(item); }

    engine::Ref<engine::GuiList> activityList;

protected:
    // Made only as its skin, the one class that knows the package component.
    ActivityUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnDestroyUI() override;

private:
    void RenderActivityRow(int index, engine::GuiObject* item);
    std::shared_ptr<ActivityModel> model() const;

    ListRows<ActivityRow> rows_;
};

}  // namespace ProjectApp
