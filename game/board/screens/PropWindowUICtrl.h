#pragma once
// The controller of the prop window: UICtrlMsg 300235 (with a
// PropWindowData) opens it, UICtrlMsg 300236 closes it.
//
// Every open request replaces the current data, whether or not the window is
// open; only when no window is held is one created. A request while the
// window is open also turns the page to the new prop, so the page always
// shows the prop the next grant gives. A request without a PropWindowData is
// logged and ignored, since the window could not tell which prop it offers.
//
// The video button asks the channel manager for a rewarded video ("no
// ad-scene": 0). A failed video sends only the "video_ad_play" event and
// leaves the window open; a successful one also logs the rewarded video
// (kind prop), sends "video_ad_complete", closes the window and, 0.3 s of
// scaled time later, runs the `useCb` of the data current then, once: the
// data is dropped when it has run. A video answer or a grant timer that
// comes after Dispose does nothing. The controller is always enabled and has
// no server listener. Main thread only.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/module/ModuleBases.h"
#include "framework/time/Timer.h"
#include "game/board/PropWindowData.h"

namespace ProjectApp {

class PropWindowUI;

class PropWindowUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* TAG = "PropWindowUICtrl";
    static constexpr float UseDelay = 0.3f;
    // The prop window's video has no ad scene of its own.
    static constexpr const char* NoAdScene = "";
    static constexpr const char* PlayEvent = "video_ad_play";
    static constexpr const char* PlayEventValue = "PROP_Open";
    static constexpr const char* CompleteEvent = "video_ad_complete";
    static constexpr const char* CompleteEventValue = "PROP_Finish";

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    // Called by the window when its data is set: the buttons' handlers and the page.
    void BindView(PropWindowUI& ui);
    void OnClickVideo();
    void OnVideoResult(bool success);
    void ScheduleUse();
    void OnUseTimer();

    // The window held, or null.
    PropWindowUI* window() const { return window_.get(); }
    const std::optional<PropWindowData>& currentData() const { return current_; }

protected:
    void OnInit() override;
    void OnDispose() override;

private:
    // Shared with the screen manager, which keeps an open screen until its close tween ends.
    std::shared_ptr<PropWindowUI> window_;
    std::optional<PropWindowData> current_;
    std::vector<ZendricCore::TimerTaskPtr> useTasks_;
    // Video answers hold it weakly, so that one arriving after Dispose finds it expired.
    std::shared_ptr<int> life_;
};

}  // namespace ProjectApp
