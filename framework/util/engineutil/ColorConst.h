#pragma once
// Colours from and to texts, layer masks from layer names and sorting groups,
// placement constants of the camera rigs and the shader property ids the
// client sets.

#include <array>
#include <string>
#include <string_view>

#include "engine/media/Render.h"
#include "engine/media/SortingGroup.h"
#include "engine/scene/SceneObject.h"

namespace ZendricCore {

class ColorConst {
public:
    // A "#RGB", "#RRGGBB", "#RRGGBBAA" colour or a colour name; on failure the error
    // line "[ColorConst]Parse Html String Fairly: {0}" and the colour is left as it was.
    static void ParseHtmlColor(std::string_view text, engine::Color& color);
    // Eight hexadecimal digits RRGGBBAA without "#"; a shorter or non-hexadecimal
    // text gives transparent black and a logged error.
    static engine::Color ParseHexRGBA(std::string_view text);
    // RRGGBBAA in upper case, each component rounded half to even.
    static std::string ToHexRGBA(const engine::Color& color);
};

struct LayerConst {
    static inline const engine::Vec3 MainCameraRigPos{100, 100, 0};
    static inline const engine::Vec3 UIRigPos{10000, 10000, 0};
    // Five placement numbers kept with the rig positions, in their fixed order.
    static constexpr std::array<int, 5> PlacementValues{0, 10, 100, 0, 10000};
};

class LayerUtil {
public:
    // The layer's bit: 1 shifted by the layer number modulo 32 (an unknown name is -1, so bit 31).
    static int GetMask(std::string_view layerName);
    static int GetMaskExcept(std::string_view layerName) { return ~GetMask(layerName); }
    static int AddLayer(int mask, std::string_view layerName) { return mask | GetMask(layerName); }
    static int RemoveLayer(int mask, std::string_view layerName) { return mask & ~GetMask(layerName); }
    static int ToggleLayer(int mask, std::string_view layerName) { return mask ^ GetMask(layerName); }
    // Always a new sorting group on the object, even when it has one already.
    static engine::SortingGroup* AddSortingGroup(engine::SceneObject* object) {
        return object ? object->AddComponent<engine::SortingGroup>() : nullptr;
    }
};

struct ShaderPropIds {
    static int CenterId();
    static int SliderId();
    static int SliderXId();
    static int SliderYId();
};

}  // namespace ZendricCore
