#include "framework/assets/LoadPipelineUtil.h"

#include <atomic>
#include <thread>

#include "engine/scene/Host.h"

namespace ZendricCore::LoadPipelineUtil {

namespace {
std::atomic<std::thread::id>& MainThreadId() {
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}
}  // namespace

bool IsFrameOverrun() {
    const engine::Host* host = engine::Host::TryCurrent();
    return host && host->realtimeSinceStartup() - host->time().time > 0.05f;
}

void RecordMainThread() { MainThreadId().store(std::this_thread::get_id()); }

bool IsMainThread() { return MainThreadId().load() == std::this_thread::get_id(); }

}  // namespace ZendricCore::LoadPipelineUtil
