#pragma once
// The broadcast banner ("CS607_broadcast" / "com_broadcast", Highest layer,
// updated every frame, no mask), made and owned by BroadcastUICtrl. Its
// members (two text fields, the show and hide transitions of the nested
// "com_broad") are filled by its skin (BroadcastUISkin).
//
// Opening plays the show transition (unless the hide one is playing); when
// it ends the first queued text starts. A text starts at x = kStartX in a
// free field (the first, else the second; none free: it waits in the queue),
// always at y = kTextY, and moves left at BroadcastModel::scrollSpeed on the
// frame clock. When the last started text has moved its own width plus
// BroadcastModel::textGap in, the next queued text starts in the other
// field; a text whose x reaches minus its width has left: its field goes
// back to kStartX and is free again. When no text is left scrolling the
// hide transition plays, and its end closes the banner through the
// controller. A field's width is the width of its text. Main thread only.

#include <memory>
#include <vector>

#include "engine/gui/GuiController.h"
#include "engine/gui/GuiWidgets.h"
#include "engine/scene/Ref.h"
#include "framework/ui/BindingUI.h"
#include "game/ui/bindings/CS607_broadcast.h"

namespace ProjectApp {

class BroadcastModel;

class BroadcastUI : public ZendricCore::BindingUI<CS607_broadcast::com_broadcast> {
public:
    static constexpr const char* ScreenName = "BroadcastUI";
    static constexpr const char* tag = "[BroadcastUI]";
    static constexpr float kStartX = 640;
    static constexpr float kTextY = 61;

    // Whether the hide transition is playing.
    bool IsHiding() const { return hideTransition && hideTransition->playing(); }
    // The fields now scrolling, in the order they started.
    const std::vector<engine::Ref<engine::GuiTextField>>& activeFields() const { return activeFields_; }

    engine::Ref<engine::GuiTextField> firstText;
    engine::Ref<engine::GuiTextField> secondText;
    engine::GuiTransition* showTransition = nullptr;
    engine::GuiTransition* hideTransition = nullptr;

protected:
    // Made only as its skin, the one class that knows the package component.
    BroadcastUI() = default;

    void SetUIInfo(ZendricCore::UIInfo& info) override;
    void OnOpen(const std::any& data) override;
    void OnUpdate() override;

private:
    void PlayShow();
    void PlayHide();
    void StartNextText();
    void StartText(const engine::Ref<engine::GuiTextField>& field);
    // One frame of the field's motion; false once its text has left.
    bool ScrollText(const engine::Ref<engine::GuiTextField>& field, float seconds);
    bool IsActive(const engine::Ref<engine::GuiTextField>& field) const;
    std::shared_ptr<BroadcastModel> model() const;

    std::vector<engine::Ref<engine::GuiTextField>> activeFields_;
    std::vector<engine::Ref<engine::GuiTextField>> scrollers_;
};

}  // namespace ProjectApp
