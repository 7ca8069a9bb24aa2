#pragma once
// The activity list's controller, registered as "ActivityUICtrl". It runs
// only while FeatureSwitches::IsOpenActivity is on (on as shipped).
// UICtrlMsg OpenActivity (10039) opens the list when none is open;
// CloseActivity (10040) closes it. CtrlMsg InfoUpdated (8) lets
// ActivityModel follow the server's gifts switch in its check-in blurb.
// Main thread only.

#include <any>
#include <memory>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "game/defs/UICtrlMsg.h"
#include "game/features/engagement/activity/ActivityUISkin.h"
#include "game/ui/HeldScreenCtrl.h"

namespace ProjectApp {

class ActivityUICtrl
    : public HeldScreenCtrl<ActivityUISkin, UICtrlMsg::OpenActivity, UICtrlMsg::CloseActivity> {
public:
    static constexpr const char* tag = "[ActivityUICtrl]";

    ActivityUICtrl();

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnInfoUpdated(const ZendricCore::Payload& payload);

    std::weak_ptr<ActivityModel> model_;
    ZendricCore::Action<const ZendricCore::Payload&> infoListener_;
};

}  // namespace ProjectApp
