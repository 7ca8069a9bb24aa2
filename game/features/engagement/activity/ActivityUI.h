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
#include "framework/util/containers/LazyCache.h"
#include "game/features/engagement/activity/ActivityRow.h"
#include "game/ui/bindings/CS606_sprintActivity.h"

namespace ProjectApp {

class ActivityUI : public ZendricCore::BindingUI<CS606_sprintActivity::com_sprintActivity> {
public:
    static constexpr const char* ScreenName = "ActivityUI";

    ~ActivityUI() override;

    // The row made for a list item; null when none was made.
    ActivityRow* RowOf(engine::GuiObject* item) const;

    engine::Ref<engine::GuiList> activityList;

protected:
    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnSetData(const std::any& data) override;
    void OnOpen(const std::any& data) override;
    void OnDestroyUI() override;

private:
    using RowCache = ZendricCore::LazyCache<engine::GuiObject*, std::unique_ptr<ActivityRow>>;

    void RenderActivityRow(int index, engine::GuiObject* item);
    void DropRows();
    std::shared_ptr<ActivityModel> model() const;

    std::unique_ptr<RowCache> rows_;
};

}  // namespace ProjectApp
