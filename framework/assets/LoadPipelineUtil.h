#pragma once
// The preload pipeline's constants and small helpers.

#include <memory>

namespace ZendricCore::LoadPipelineUtil {

// Loads the pipeline starts per frame.
constexpr int BatchSize() { return 5; }
// True when the real time since start-up is more than 0.05 s past the start
// of the current frame; the pipeline itself does not consult it.
bool IsFrameOverrun();
// Reference equality of two objects.
template <typename A, typename B>
bool SameObject(const std::shared_ptr<A>& a, const std::shared_ptr<B>& b) {
    return a.get() == b.get();
}
// Records the calling thread as the main thread (LoadPipelineMgr.Init runs on it).
void RecordMainThread();
bool IsMainThread();

}  // namespace ZendricCore::LoadPipelineUtil
