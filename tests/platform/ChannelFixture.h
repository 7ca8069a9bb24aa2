#pragma once
// A host with the framework root "[ZendricFrame]", the game's bridge code word
// and text-cipher key, and optionally the scripted native layer of a phone of
// a given platform. Every platform holder is let go and every setting put
// back when the case ends. Restart() ends the process's run and starts a new
// one on the same persistent-data folder, as a second start of the
// application would.

#include <memory>
#include <string>
#include <vector>

#include "engine/native/NativeBridge.h"
#include "engine/scene/Host.h"
#include "support/FrameworkTest.h"

namespace qxtest {

class ChannelFixture : public FrameworkTest {
protected:
    ChannelFixture();
    ~ChannelFixture() override;

    // The native layer of a phone of this platform (the host reports it).
    engine::NativeLayer& StartNative(engine::Platform platform = engine::Platform::Android);
    void StopNative() { native.reset(); }
    void Restart();

    // Every message of the lines written so far.
    std::vector<std::string> Messages() const;
    // How many lines of the type are exactly `message`.
    int Exactly(engine::LogType type, const std::string& message) const;

    std::unique_ptr<engine::NativeLayer> native;

private:
    void MakeFrameRoot();
    void DisposePlatform();
};

}  // namespace qxtest
