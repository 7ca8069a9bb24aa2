/*
 * Converts colours between text and float components, builds layer bit masks and looks up shader
 * property ids. The two parsers follow different rules: ParseHtmlColor takes '#' forms or a colour
 * name and leaves the target as it was on failure, while ParseHexRGBA takes bare digits and
 * answers a failure with transparent black. Both log the failure, and the helpers beneath them
 * only signal it by their return value.
 */
#include "framework/util/engineutil/ColorConst.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "engine/scene/Layers.h"
#include "framework/core/LogUtil.h"

namespace ZendricCore {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs at + 1 to lie inside the text, so callers settle the length first. "80" gives 8 * 16 + 0 =
// 128, about 0.502; on a bad digit out is untouched.
bool HexByte(std::string_view s, size_t at, float& out) {
    const int hi = HexDigit(s[at]), lo = HexDigit(s[at + 1]);
    if (hi < 0 || lo < 0) return false;
    out = static_cast<float>(hi * 16 + lo) / 255.0f;
    return true;
}

struct Named {
    const char* name;
    engine::Color color;
};
// Names must be lower case, since ParseHtml lowers its input before comparing. Some colours appear
// under two names, such as cyan and aqua.
constexpr Named kNames[] = {
    {"red", {1, 0, 0, 1}},     {"cyan", {0, 1, 1, 1}},        {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 0.545098f, 1}}, {"lightblue", {0.678431f, 0.847059f, 0.901961f, 1}},
    {"purple", {0.501961f, 0, 0.501961f, 1}}, {"yellow", {1, 1, 0, 1}}, {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}}, {"white", {1, 1, 1, 1}},       {"silver", {0.752941f, 0.752941f, 0.752941f, 1}},
    {"grey", {0.501961f, 0.501961f, 0.501961f, 1}}, {"black", {0, 0, 0, 1}}, {"orange", {1, 0.647059f, 0, 1}},
    {"brown", {0.647059f, 0.164706f, 0.164706f, 1}}, {"maroon", {0.501961f, 0, 0, 1}},
    {"green", {0, 0.501961f, 0, 1}}, {"olive", {0.501961f, 0.501961f, 0, 1}}, {"navy", {0, 0, 0.501961f, 1}},
    {"teal", {0, 0.501961f, 0.501961f, 1}}, {"aqua", {0, 1, 1, 1}}, {"magenta", {1, 0, 1, 1}},
};

bool ParseHtml(std::string_view text, engine::Color& out) {
    if (!text.empty() && text[0] == '#') {
        std::string_view hex = text.substr(1);
        // With each digit checked up front, nibble and HexByte cannot fail below, so their results
        // need no test.
        for (char c : hex) {
            if (HexDigit(c) < 0) return false;
        }
        // Multiplying by 17 repeats the digit: 8 becomes 136, the same as the pair 88, and f
        // becomes 255.
        auto nibble = [](char c) { return static_cast<float>(HexDigit(c) * 17) / 255.0f; };
        engine::Color c{0, 0, 0, 1};
        switch (hex.size()) {
            case 3:
            case 4:
                c.r = nibble(hex[0]);
                c.g = nibble(hex[1]);
                c.b = nibble(hex[2]);
                if (hex.size() == 4) c.a = nibble(hex[3]);
                break;
            case 6:
            case 8:
                HexByte(hex, 0, c.r);
                HexByte(hex, 2, c.g);
                HexByte(hex, 4, c.b);
                if (hex.size() == 8) HexByte(hex, 6, c.a);
                break;
            default: return false;
        }
        out = c;
        return true;
    }
    std::string lower(text);
    // tolower is undefined for most negative values, so the char goes through unsigned char first.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const auto& n : kNames) {
        if (lower == n.name) {
            out = n.color;
            return true;
        }
    }
    return false;
}

}  // namespace

void ColorConst::ParseHtmlColor(std::string_view text, engine::Color& color) {
    if (!ParseHtml(text, color)) LogUtil::LogErrorFormat("[ColorConst]Parse Html String Fairly: {0}", text);
}

engine::Color ColorConst::ParseHexRGBA(std::string_view text) {
    engine::Color c{0, 0, 0, 0};
    // The length test comes first because HexByte indexes the text directly; characters after the
    // eighth are ignored.
    if (text.size() < 8 || !HexByte(text, 0, c.r) || !HexByte(text, 2, c.g) || !HexByte(text, 4, c.b) ||
        !HexByte(text, 6, c.a)) {
        LogUtil::LogErrorFormat("[ColorConst]ParseHexRGBA: not an RRGGBBAA text: {0}", text);
        // A fresh value is returned because c may already hold components read before the bad one.
        return engine::Color{0, 0, 0, 0};
    }
    return c;
}

std::string ColorConst::ToHexRGBA(const engine::Color& color) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string out;
    for (float v : {color.r, color.g, color.b, color.a}) {
        // 0.5 gives 127.5, which rounds to 128 and is written 80; 2.0 gives 510 and the three
        // digits 1FE; a negative component ends as 00.
        const long n = std::lrint(static_cast<double>(v) * 255.0);  // the default rounding: halves to even
        unsigned b = static_cast<unsigned>(n < 0 ? 0 : n);
        // At least two digits; a component above 1 gives more, as its value needs.
        std::string digits;
        do {
            digits.insert(digits.begin(), kDigits[b & 15]);
            b >>= 4;
        } while (b > 0);
        if (digits.size() < 2) digits.insert(digits.begin(), '0');
        out += digits;
    }
    return out;
}

int LayerUtil::GetMask(std::string_view layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    // The unsigned remainder keeps the shift within 0 to 31, as shifting 32 bits by 32 or more is
    // undefined. Layer 5 gives the mask 32.
    const unsigned shift = static_cast<unsigned>(layer) % 32u;
    return static_cast<int>(1u << shift);
}

// The static is filled on the first call, so the name is looked up once and not during program
// start-up; the other ids work the same way.
int ShaderPropIds::CenterId() {
    static const int id = engine::ShaderProperty::ToId("_Center");
    return id;
}
int ShaderPropIds::SliderId() {
    static const int id = engine::ShaderProperty::ToId("_Slider");
    return id;
}
int ShaderPropIds::SliderXId() {
    static const int id = engine::ShaderProperty::ToId("_SliderX");
    return id;
}
int ShaderPropIds::SliderYId() {
    static const int id = engine::ShaderProperty::ToId("_SliderY");
    return id;
}

}  // namespace ZendricCore
