/*
 * Works out the screen figures and render-layer numbers that the interface code reads. Most values
 * are computed once and then kept in function statics; the display resolutions are the exception,
 * as they can be set and are cleared by the slot reset.
 */
#include "framework/ui/UIDefine.h"

#include "engine/scene/Host.h"
#include "engine/scene/Layers.h"
#include "framework/core/AppSetting.h"
#include "framework/core/InstanceSlot.h"

namespace ZendricCore {

int LayerDefine::EverythingLayerId() {
    // No layer carries that name, so the lookup gives -1: every bit set, the mask of all layers.
    static const int id = engine::Layers::NameToLayer(EverythingLayerName);
    return id;
}

int LayerDefine::DefaultLayerId() {
    static const int id = engine::Layers::NameToLayer(DefaultLayerName);
    return id;
}

int LayerDefine::UILayerId() {
    static const int id = engine::Layers::NameToLayer(UILayerName);
    return id;
}

// Both aspects are height over width. A 1080x1920 screen with a 720x1280 design gives aspects of
// 1.78, WidthScale and HeightScale 1.5, ScaledWidth 1920 and HeightOverScaledWidth 1. A zero
// divisor gives 0 for that ratio.
ScreenConst ScreenConst::Compute(int screenWidth, int screenHeight, int designWidth, int designHeight) {
    ScreenConst c;
    const float sw = static_cast<float>(screenWidth);
    const float sh = static_cast<float>(screenHeight);
    const float dw = static_cast<float>(designWidth);
    const float dh = static_cast<float>(designHeight);
    c.DesignWidth = designWidth;
    c.DesignHeight = designHeight;
    c.ScreenSize = {sw, sh};
    c.ScreenSizeF = {sw, sh};
    // Half the design height at 100 pixels to the unit: 1280 gives 6.4.
    c.OrthographicSize = dh * 0.5f / 100.0f;
    c.DesignAspect = dw > 0 ? dh / dw : 0;
    c.ScreenAspect = sw > 0 ? sh / sw : 0;
    c.ScreenSizeText = std::to_string(screenWidth) + "x" + std::to_string(screenHeight);
    c.ScaledHeight = c.DesignAspect * sh;
    c.ScaledWidth = c.DesignAspect * sw;
    c.WidthOverScaledHeight = c.ScaledHeight > 0 ? sw / c.ScaledHeight : 0;
    c.HeightOverScaledWidth = c.ScaledWidth > 0 ? sh / c.ScaledWidth : 0;
    c.WidthScale = dw > 0 ? sw / dw : 0;
    c.HeightScale = dh > 0 ? sh / dh : 0;
    return c;
}

const ScreenConst& ScreenConst::Get() {
    static const ScreenConst value = [] {
        // These sizes stand only when no host is running.
        int w = 720, h = 1280;
        if (engine::Host* host = engine::Host::TryCurrent()) {
            w = host->device().screenWidth;
            h = host->device().screenHeight;
        }
        return Compute(w, h, AppSetting::DesignResolution.first, AppSetting::DesignResolution.second);
    }();
    return value;
}

namespace {

struct Resolutions {
    engine::Vec2 full;
    engine::Vec2 current;
    bool taken = false;
};

// Taken from the screen on first use; a new run (the test reset) takes it again.
Resolutions& TakenResolutions() {
    static Resolutions resolutions;
    // The static makes the registration happen once, however often the resolutions are read.
    static const bool registered = (detail::RegisterSlotReset([] { resolutions = Resolutions{}; }), true);
    (void)registered;
    if (!resolutions.taken) {
        int w = 720, h = 1280;
        if (engine::Host* host = engine::Host::TryCurrent()) {
            w = host->device().screenWidth;
            h = host->device().screenHeight;
        }
        resolutions.full = resolutions.current = {static_cast<float>(w), static_cast<float>(h)};
        resolutions.taken = true;
    }
    return resolutions;
}

}  // namespace

engine::Vec2 ScreenConst::FullResolution() { return TakenResolutions().full; }

engine::Vec2 ScreenConst::CurrentResolution() { return TakenResolutions().current; }

// Going through TakenResolutions captures the full size first, so a set that comes before the
// first read does not replace it.
void ScreenConst::SetCurrentResolution(engine::Vec2 resolution) { TakenResolutions().current = resolution; }

}  // namespace ZendricCore
