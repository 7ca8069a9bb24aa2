/*
 * Maps numbers to avatar addresses and answers requests for those addresses with single-colour
 * PNGs. Address writes the path form that NumberOf parses back for Picture, so the two must change
 * together.
 */
#include "tools/game-server/AvatarPictures.h"

#include <charconv>

#include "engine/media/Image.h"
#include "engine/media/PngWriter.h"

namespace ProjectTools::AvatarPictures {

namespace {

// The avatar number of "/avatar/<n>.png", or nothing.
std::optional<int> NumberOf(std::string_view target) {
    if (!IsAvatarTarget(target)) return std::nullopt;
    std::string_view name = target.substr(kPathPrefix.size());
    constexpr std::string_view kSuffix = ".png";
    // At least one character must precede the suffix, which also makes name.front() below valid.
    if (name.size() <= kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix) return std::nullopt;
    name.remove_suffix(kSuffix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // "3x" fails because parsing stops early, and "03" because of its leading zero, so each
    // picture has one path.
    if (error != std::errc() || end != name.data() + name.size() || name.front() == '0') return std::nullopt;
    if (number < 1 || number > kCount) return std::nullopt;
    return number;
}

}  // namespace

bool IsAvatarTarget(std::string_view target) {
    return target.substr(0, kPathPrefix.size()) == kPathPrefix;
}

std::string Address(std::string_view base, int64_t key) {
    if (base.empty()) return {};
    // The remainder keeps the sign of key: 9 gives 1 and avatar 2, while -1 gives -1, is raised to
    // 7 and becomes avatar 8.
    const int64_t turn = key % kCount;
    const int64_t number = (turn < 0 ? turn + kCount : turn) + 1;
    return std::string(base) + std::string(kPathPrefix) + std::to_string(number) + ".png";
}

std::optional<std::string> Picture(std::string_view target) {
    const std::optional<int> number = NumberOf(target);
    if (!number) return std::nullopt;
    engine::Image image;
    image.width = kSide;
    image.height = kSide;
    // A colour of its own for each avatar, opaque.
    const uint8_t red = static_cast<uint8_t>(40 + 25 * *number);
    // Over 1 to 8 red runs from 65 to 240 and green from 180 to 40. A ninth avatar would need red
    // 265, beyond eight bits, so raising kCount means changing these formulas.
    const uint8_t green = static_cast<uint8_t>(200 - 20 * *number);
    const uint8_t blue = static_cast<uint8_t>(90 + 15 * (*number % 4));
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) image.pixels.insert(image.pixels.end(), {red, green, blue, 255});
    std::optional<std::vector<std::uint8_t>> png = engine::PngWriter::Encode(image);
    if (!png) return std::nullopt;
    return std::string(png->begin(), png->end());
}

}  // namespace ProjectTools::AvatarPictures
