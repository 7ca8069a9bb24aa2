#pragma once
// Switches the network-error retry flag of NetworkErrorModel and tells the
// weak-network controller (CtrlMsg NetworkRetryChanged with the new value).
// Instance() is the controller while it is initialised. Main thread only.

#include <memory>

#include "framework/module/ModuleBases.h"
#include "game/net/NetworkErrorModel.h"

namespace ProjectApp {

class NetworkErrorCtrl : public ZendricCore::BaseCtrl {
public:
    static NetworkErrorCtrl* Instance() { return instance_; }

    void SetRetryOn() { SetRetry(true); }
    void SetRetryOff() { SetRetry(false); }
    // Looked up by "NetworkErrorModel" at initialisation; null before.
    NetworkErrorModel* model() const { return model_.get(); }

protected:
    void OnInit() override;
    void OnDispose() override;

private:
    void SetRetry(bool retry);

    static inline NetworkErrorCtrl* instance_ = nullptr;
    std::shared_ptr<NetworkErrorModel> model_;
};

}  // namespace ProjectApp
