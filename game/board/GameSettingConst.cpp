/*
 * Keeps the colour table in a function-local static, so the hex strings are parsed at the first
 * call rather than at program start.
 */
#include "game/board/GameSettingConst.h"

#include "framework/util/engineutil/ColorConst.h"

namespace ProjectApp {

const std::array<engine::Color, 6>& GameSettingConst::BlockColors() {
    using ZendricCore::ColorConst;
    // Index 0 is white.
    static const std::array<engine::Color, 6> colors{
        engine::Color{1, 1, 1, 1},           ColorConst::ParseHexRGBA("2b9fffff"), ColorConst::ParseHexRGBA("54eb2eff"),
        ColorConst::ParseHexRGBA("fec808ff"), ColorConst::ParseHexRGBA("cd33ffff"), ColorConst::ParseHexRGBA("ff2961ff")};
    return colors;
}

}  // namespace ProjectApp
