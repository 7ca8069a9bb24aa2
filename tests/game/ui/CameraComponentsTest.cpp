// The camera-side components that scene content may carry: their
// registration with their fields, the dynamic-resolution aid's timings,
// status and buttons, and the frame-rate set-up.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/ComponentRegistry.h"
#include "engine/runtime/DynamicResolution.h"
#include "engine/runtime/FramePacing.h"
#include "engine/runtime/FrameTimings.h"
#include "framework/core/AppRoots.h"
#include "game/ui/CameraAdaptive.h"
#include "game/ui/CameraDynamicResolution.h"
#include "game/ui/CameraMgr.h"
#include "game/ui/OnDemandRendering.h"
#include "support/FrameworkTest.h"

namespace {

using namespace ProjectApp;
using Button = CameraDynamicResolution::Button;

// Makes the camera components by name from the registry, as scene content would, and runs frames
// on the virtual clock to watch them work. The camera manager registers the components in Init, so
// that must come before any Carry call. The frame timings, resolution factors and frame pacing are
// engine-wide state that outlives a case, so the fixture resets them before and after. The cases
// compare each component's own values with that engine state.
class CameraComponentsTest : public qxtest::FrameworkTest {
protected:
    CameraComponentsTest() {
        engine::frameTimings::Reset();
        engine::dynamicResolution::Reset();
        engine::framePacing::Reset();
        frame = host->CreateObject(ZendricCore::AppRoots::ZendricFrameName);
        // The frame root is put in place before Init, so it is there for the manager from the
        // start.
        ZendricCore::AppRoots::Set(ZendricCore::AppRoots::ZendricFrameName, frame);
        cameras.Init();
    }
    ~CameraComponentsTest() override {
        cameras.Dispose();
        engine::frameTimings::Reset();
        engine::dynamicResolution::Reset();
        engine::framePacing::Reset();
    }

    // A component made by name from the registry, as an object template would make it.
    template <typename T>
    T* Carry(const std::string& name, const std::string& fields = "{}") {
        std::unique_ptr<engine::Component> made =
            engine::ComponentRegistry::Create(name, engine::FieldReader::FromJson(fields, "test"));
        // An unknown name gives null here and a type other than T gives null from the cast below,
        // so callers assert the result before using it.
        if (!made) return nullptr;
        // The carrier object takes ownership; the returned pointer is only for looking at the
        // component and lasts as long as its carrier.
        return dynamic_cast<T*>(host->CreateObject("carrier")->AddComponent(std::move(made)));
    }

    engine::SceneObject* frame = nullptr;
    // Holds the manager alive for the whole case. It must stay declared before cameras, which is
    // bound from it.
    std::shared_ptr<CameraMgr> owned = CameraMgr::InstancePtr();
    CameraMgr& cameras = *owned;
};

TEST_F(CameraComponentsTest, TheCameraManagerRegistersTheComponentsWithTheirFields) {
    auto* adaptive = Carry<CameraAdaptive>("CameraAdaptive", R"({"isOrthographic": false, "orthographicSize": 3.5})");
    ASSERT_NE(adaptive, nullptr);
    EXPECT_FALSE(adaptive->isOrthographic);
    EXPECT_EQ(adaptive->orthographicSize, 3.5f);
    auto* tuning = Carry<CameraDynamicResolution>("CameraDynamicResolution", R"({"scaleWidthIncrement": 0.25})");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->scaleWidthIncrement, 0.25f);
    // Only the width increment was in the JSON; the fields left out keep their defaults.
    EXPECT_EQ(tuning->scaleHeightIncrement, 0.1f);
    EXPECT_EQ(tuning->minResolutionWidthScale, 0.1f);
    EXPECT_EQ(tuning->maxResolutionHeightScale, 1.0f);
    EXPECT_NE(Carry<OnDemandRendering>("OnDemandRendering"), nullptr);

    // A restart of the managers registers nothing again.
    cameras.Dispose();
    Frame();
    cameras.Init();
    // Registering the same names twice would show up as a warning.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(CameraComponentsTest, TheStatusWaitsForTwoTimingsAndThenShowsTheNewest) {
    auto* tuning = Carry<CameraDynamicResolution>("CameraDynamicResolution");
    ASSERT_NE(tuning, nullptr);
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_TRUE(tuning->statusText().empty()) << "its first two frames only pass";
    // Frames 1 and 2 pass silently, frames 3 and 4 are reported as skipped, and frame 5 is the
    // first to fill in the status.
    Frame(0.25f);
    EXPECT_TRUE(log.Contains("Skipping frame 3, didn't get enough frame timings."));
    Frame(0.25f);
    EXPECT_TRUE(log.Contains("Skipping frame 4, didn't get enough frame timings."));
    // A skipped frame leaves the timings untouched, so the CPU time is still zero.
    EXPECT_EQ(tuning->cpuFrameTime(), 0.0);
    Frame(0.25f);
    EXPECT_FALSE(log.Contains("Skipping frame 5"));
    // A frame of 0.25 s shows as 250 ms of CPU time, and at full scale the resolution is the whole
    // 720 by 1280 screen.
    EXPECT_EQ(tuning->statusText(),
              "Scale: 1.000x1.000\nResolution: 720.000x1280.000\nScaleFactor: 1.000x1.000\nGPU: 0.000 CPU: 250.000");
    Frame(0.5f);
    // The newest frame alone counts: an average with the one before would give 375.
    EXPECT_EQ(tuning->cpuFrameTime(), 500.0);
}

TEST_F(CameraComponentsTest, TheButtonsStepTheScalesWithinTheirLimitsAndResizeTheBuffers) {
    auto* tuning = Carry<CameraDynamicResolution>(
        "CameraDynamicResolution",
        R"({"scaleWidthIncrement": 0.25, "scaleHeightIncrement": 0.5, "minResolutionHeightScale": 0.2})");
    ASSERT_NE(tuning, nullptr);
    EXPECT_STREQ(CameraDynamicResolution::ButtonTitle(Button::Lower), "--");
    EXPECT_STREQ(CameraDynamicResolution::ButtonTitle(Button::Raise), "++");

    // Both scales start at 1 and drop by their own increments: 1 - 0.25 = 0.75 and 1 - 0.5 = 0.5.
    tuning->Press(Button::Lower);
    EXPECT_EQ(engine::dynamicResolution::WidthScaleFactor(), 0.75f);
    EXPECT_EQ(engine::dynamicResolution::HeightScaleFactor(), 0.5f);
    // Five frames, because the status text is filled in only from the fifth on.
    for (int i = 0; i < 5; ++i) Frame(0.25f);
    // The timings line is cut off, leaving what the scales decide: 720 * 0.75 = 540 and 1280 * 0.5
    // = 640.
    EXPECT_EQ(tuning->statusText().substr(0, tuning->statusText().find("\nGPU")),
              "Scale: 0.750x0.500\nResolution: 540.000x640.000\nScaleFactor: 0.750x0.500");

    const struct {
        Button button;
        float width;
        float height;
    } presses[] = {
        {Button::Lower, 0.5f, 0.2f},   // the height stops at its minimum
        {Button::Lower, 0.25f, 0.2f},
        {Button::Lower, 0.1f, 0.2f},   // the width too
        {Button::Raise, 0.35f, 0.7f},
        {Button::Raise, 0.6f, 1.0f},   // the height stops at its maximum
        {Button::Raise, 0.85f, 1.0f},
        {Button::Raise, 1.0f, 1.0f},
    };
    // The rows build on each other. A step past a limit lands on the limit, and the next step
    // starts from there: the width goes 0.25 to 0.1, as 0.25 - 0.25 is below the default minimum,
    // and then up to 0.35.
    for (const auto& p : presses) {
        tuning->Press(p.button);
        EXPECT_FLOAT_EQ(tuning->widthScale(), p.width);
        EXPECT_FLOAT_EQ(tuning->heightScale(), p.height);
        EXPECT_FLOAT_EQ(engine::dynamicResolution::WidthScaleFactor(), p.width);
        EXPECT_FLOAT_EQ(engine::dynamicResolution::HeightScaleFactor(), p.height);
    }

    // At the limit a press changes no scale, so the buffers are left alone.
    tuning->ModifiedResolution(0.9f, 0.8f);
    // Both scales already stand at 1. A resize would push the engine factors back to 1, so finding
    // 0.9 and 0.8 still there shows that none was made.
    tuning->Press(Button::Raise);
    EXPECT_EQ(engine::dynamicResolution::WidthScaleFactor(), 0.9f);
    EXPECT_EQ(engine::dynamicResolution::HeightScaleFactor(), 0.8f);
    EXPECT_EQ(tuning->widthScale(), 1.0f);
}

TEST_F(CameraComponentsTest, BufferFactorsStayWithinTheScreen) {
    // A factor above 1 is cut to 1, while the other is taken as given.
    engine::dynamicResolution::ResizeBuffers(1.5f, 0.5f);
    EXPECT_EQ(engine::dynamicResolution::WidthScaleFactor(), 1.0f);
    EXPECT_EQ(engine::dynamicResolution::HeightScaleFactor(), 0.5f);
    // A zero factor refuses the whole call with an error, and the earlier factors stay in force.
    engine::dynamicResolution::ResizeBuffers(0.0f, 0.5f);
    EXPECT_EQ(engine::dynamicResolution::HeightScaleFactor(), 0.5f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[DynamicResolution]ResizeBuffers refused"), 1);
}

TEST_F(CameraComponentsTest, OnDemandRenderingDropsTheVerticalSyncAndAsksForSixtyFrames) {
    // Starts from a rate other than 60, so the value below can only come from the component.
    host->app().targetFrameRate = 45;
    ASSERT_EQ(engine::framePacing::VSyncCount(), 1);
    ASSERT_NE(Carry<OnDemandRendering>("OnDemandRendering"), nullptr);
    // The settings are checked after one frame, which gives the new component the chance to start.
    Frame();
    EXPECT_EQ(engine::framePacing::VSyncCount(), 0);
    EXPECT_EQ(host->app().targetFrameRate, 60);
}

}  // namespace
