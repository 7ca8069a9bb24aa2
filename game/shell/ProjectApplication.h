#pragma once
// The game's one application object, on "[Application]".

#include "framework/app/ZCApplication.h"

namespace ProjectApp {

class ProjectApplication : public ZendricCore::ZCApplication {
public:
    // The instance; created on first use under the framework root, nothing once the application quits.
    static ProjectApplication* Instance();

    bool IsNewInstall() const { return isNewInstall_; }

    void Init() override;
    void Enable() override;
    void OnDestroy() override;

    static constexpr const char* NewInstallKey = "isNewInstall";

private:
    void InitSettings();
    void ApplyEngineSettings();
    void StartUpGameMain();

    static inline engine::Ref<ProjectApplication> instance_;
    bool isNewInstall_ = false;
};

}  // namespace ProjectApp
