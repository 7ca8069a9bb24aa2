#pragma once
// The description of a screen (UIInfo) and the small tables the screen manager
// and the camera code share: layer names, render-layer numbers, the default
// mask colour and the screen-size constants.

#include <array>
#include <cstdint>
#include <string>

#include "engine/gui/GuiObject.h"

namespace ZendricCore {

// The layer container a screen's view goes into; a higher value draws above a lower one.
enum class UILayer {
    None = -1,
    Background = 0,
    Bottom = 1,
    Normal = 2,
    Top = 3,
    Popup = 4,
    FullScreen = 5,
    Highest = 6,
    Animation = 7,
    Tips = 8,
    Loading = 9,
    System = 10,
};

enum class UIContainerType { Component = 0, Window = 1 };

enum class UIType { NormalUI = 0, FullScreenUI = 1, ConfirmationUI = 2 };

struct UIConst {
    // The mask colour a screen description starts with until the game sets its own.
    static constexpr engine::GuiColor StartMaskColor{0, 0, 0, 0.65f};
    // The mask colour every screen description made from now on takes (main thread only).
    static inline engine::GuiColor DefaultMaskColor = StartMaskColor;
};

// What a screen shows and how the screen manager treats it.
struct UIInfo {
    std::string packageName;
    std::string componentName;
    UILayer layer = UILayer::Normal;
    UIContainerType containerType = UIContainerType::Component;
    UIType uiType = UIType::NormalUI;
    uint32_t openUIMsg = 0;   // UICtrlMsg id that reopens the screen; 0: none
    uint32_t closeUIMsg = 0;  // UICtrlMsg id that closes the screen; 0: none
    bool isCacheUI = false;
    bool isSwitchSceneClose = false;
    bool isUpdate = false;
    bool isBlockWorldInput = false;
    bool isOpenAnim = false;
    bool isCloseAnim = false;
    bool isMask = false;
    bool isMaskClickClose = false;
    engine::GuiColor maskColor = UIConst::DefaultMaskColor;
};

// One sub-screen shown inside a screen's view.
struct SubUIInfo {
    SubUIInfo(std::string package, std::string component)
        : packageName(std::move(package)), componentName(std::move(component)) {}
    std::string packageName;
    std::string componentName;
    engine::Ref<engine::GuiObject> view;
    std::string objectId;
};

// The names of the layer containers in layer-value order: the container of
// layer value n is named by entry n and sorted n, so "Popup" (4) lies below
// "FullScreen" (5).
struct UILayerNames {
    static constexpr const char* Background = "Background";
    static constexpr const char* Bottom = "Bottom";
    static constexpr const char* Normal = "Normal";
    static constexpr const char* Top = "Top";
    static constexpr const char* Popup = "Popup";
    static constexpr const char* FullScreen = "FullScreen";
    static constexpr const char* Highest = "Highest";
    static constexpr const char* Animation = "Animation";
    static constexpr const char* Tips = "Tips";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* System = "System";
    static constexpr std::array<const char*, 11> Names{Background, Bottom,    Normal, Top,     Popup, FullScreen,
                                                       Highest,    Animation, Tips,   Loading, System};
};

struct LayerName {
    static constexpr const char* Default = "Default";
    static constexpr const char* UI = "UI";
};

// The engine's render-layer numbers, looked up by name at first use.
struct LayerDefine {
    static constexpr const char* EverythingLayerName = "Everything";
    static constexpr const char* DefaultLayerName = LayerName::Default;
    static constexpr const char* UILayerName = LayerName::UI;
    static int EverythingLayerId();  // -1: every bit set
    static int DefaultLayerId();
    static int UILayerId();
};

// Screen-size figures, computed once at first use from the screen size of
// that moment and AppSetting::DesignResolution.
struct ScreenConst {
    int DesignWidth = 0;
    int DesignHeight = 0;
    engine::Vec2 ScreenSize;
    engine::Vec2 ScreenSizeF;  // the same size, kept in a second field
    float OrthographicSize = 0;
    float DesignAspect = 0;
    float ScreenAspect = 0;
    std::string ScreenSizeText;
    float ScaledHeight = 0;
    float ScaledWidth = 0;
    float WidthOverScaledHeight = 0;
    float HeightOverScaledWidth = 0;
    float WidthScale = 0;
    float HeightScale = 0;

    static const ScreenConst& Get();
    // The figures for a screen and design size (what Get computes once).
    static ScreenConst Compute(int screenWidth, int screenHeight, int designWidth, int designHeight);

    // The resolutions of the display modes, in pixels. FullResolution is the
    // screen's size when either is first asked for in a run; CurrentResolution
    // starts equal to it and is what the application last asked the screen for.
    static engine::Vec2 FullResolution();
    static engine::Vec2 CurrentResolution();
    static void SetCurrentResolution(engine::Vec2 resolution);
};

}  // namespace ZendricCore
