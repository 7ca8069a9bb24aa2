#include "framework/core/NetConst.h"

#include "engine/scene/Host.h"

namespace ZendricCore {

bool NetConst::IsLittleEndian() {
    const engine::Host* host = engine::Host::TryCurrent();
    return host ? host->device().isLittleEndian : true;
}

void NetConst::Init(int channelKind) {
    if (channelKind == 0 || channelKind == 1 || channelKind == 2) {
        HotUpdateUrl.reset();
        SecondServerUrl.reset();
    }
}

bool NetConst::IsNetAvailable() {
    if (NetAvailableQuery) return NetAvailableQuery();
    const engine::Host* host = engine::Host::TryCurrent();
    return host && host->device().reachability != engine::NetworkReachability::NotReachable;
}

}  // namespace ZendricCore
