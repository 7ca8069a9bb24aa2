#pragma once
// The render layers of the scene: numbers 0 to 31, the first ones named.

#include <string>
#include <string_view>

namespace engine {

struct Layers {
    // The layer number of a name, or -1 for a name the engine does not know.
    static int NameToLayer(std::string_view name) {
        for (int i = 0; i < 32; ++i) {
            if (Name(i) == name && !Name(i).empty()) return i;
        }
        return -1;
    }
    static std::string LayerToName(int layer) { return std::string(Name(layer)); }

private:
    static std::string_view Name(int layer) {
        switch (layer) {
            case 0: return "Default";
            case 1: return "TransparentFX";
            case 2: return "Ignore Raycast";
            case 4: return "Water";
            case 5: return "UI";
            default: return "";
        }
    }
};

}  // namespace engine
