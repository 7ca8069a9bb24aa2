#pragma once
// The activity list's controller, registered as "ActivityUICtrl". It runs
// only while FeatureSwitches::IsOpenActivity is on (on as shipped).
// UICtrlMsg OpenActivity (10039) opens the list when none is open;
// CloseActivity (10040) closes it. CtrlMsg InfoUpdated (8) lets
// ActivityModel follow the server's gifts switch in its check-in blurb.
// Main thread only.

#include <any>
#include <cstdint>
#include <memory>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"
#include "game/features/engagement/activity/ActivityUISkin.h"
#include "game/ui/HeldScreen.h"

namespace ProjectApp {

class ActivityUICtrl : public ZendricCore::BaseUICtrl {
public:
    static constexpr const char* tag = "[ActivityUICtrl]";

    ActivityUICtrl();

    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const std::any& data) override { screen_.Open(this, data, ActivityUI::ScreenName); }
    void CloseUI(const std::any&) override { screen_.CloseAndDrop(); }

    // The open screen, or null.
    ActivityUI* screen() const { return screen_.get(); }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnInfoUpdated(const ZendricCore::Payload& payload);

    HeldScreen<ActivityUISkin> screen_;
    std::weak_ptr<ActivityModel> model_;
    ZendricCore::Action<const ZendricCore::Payload&> infoListener_;
};

}  // namespace ProjectApp
