#pragma once
// A piece of engine work that finishes on a later frame: unloading unused
// assets, loading a resource in the background. Routines wait on it by
// yielding it (it is a wait object); others poll isDone().

#include <memory>
#include <string>

#include "engine/io/Asset.h"
#include "engine/scene/Routine.h"

namespace engine {

class AsyncOperation : public WaitObject {
public:
    bool isDone() const { return done_; }
    bool KeepWaiting() override { return !done_; }
    // Marks the work finished; the resources call it.
    void Finish() { done_ = true; }

private:
    bool done_ = false;
};

}  // namespace engine
