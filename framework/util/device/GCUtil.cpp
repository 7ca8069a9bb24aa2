#include "framework/util/device/GCUtil.h"

#include <string>

#include "engine/scene/GarbageCollector.h"
#include "framework/core/LogUtil.h"

namespace ZendricCore::GCUtil {

void WatchModeChanges() {
    // The subscription lasts as long as the process, like the collector's mode.
    static const int subscription = engine::GarbageCollector::AddModeChangedListener([](engine::GCMode mode) {
        LogUtil::Log(std::string("[GCUtil]GCModeChanged: ") + engine::GCModeName(mode));
    });
    (void)subscription;
}

}  // namespace ZendricCore::GCUtil
