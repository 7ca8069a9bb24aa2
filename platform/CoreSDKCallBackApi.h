#pragma once
// The component on "[CoreSDK]" that the analytics library's messages would
// reach; it keeps the platform word of the core-SDK object that owns it.

#include <string>

#include "engine/scene/SceneObject.h"

namespace ZendricPlugin {

class CoreSDKCallBackApi : public engine::Component {
public:
    void InitCallBack(std::string define) { channelDefine = std::move(define); }
    const std::string& GetChannelDefine() const { return channelDefine; }

private:
    std::string channelDefine;
};

}  // namespace ZendricPlugin
