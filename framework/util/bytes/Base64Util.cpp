/*
 * Turns bytes into Base64 text and back. Encode maps three bytes to four characters through
 * kAlphabet; Decode goes the other way through kTable, built from the same alphabet at compile
 * time, and gathers sextets in acc until a group is full. A failure is logged and returned as
 * nullopt, which DecodeText passes on.
 */
#include "framework/util/bytes/Base64Util.h"

#include <array>

#include "framework/core/LogUtil.h"
#include "framework/util/bytes/CodecText.h"

namespace ZendricCore {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The three marks lie above 63, so they cannot be mistaken for a sextet.
constexpr uint8_t kSkip = 0xFE;     // ASCII whitespace
constexpr uint8_t kInvalid = 0xFF;  // outside the alphabet
constexpr uint8_t kPad = 0xFD;      // '='

constexpr std::array<uint8_t, 256> MakeTable() {
    std::array<uint8_t, 256> t{};
    for (auto& v : t) v = kInvalid;
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<uint8_t>(i);
    t[' '] = t['\t'] = t['\r'] = t['\n'] = kSkip;
    t['='] = kPad;
    return t;
}
constexpr std::array<uint8_t, 256> kTable = MakeTable();

}  // namespace

std::string Base64Util::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Four characters for each started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One leftover byte becomes two characters and "==", two become three and "=". The byte
        // 0x41 alone gives sextets 16 and 16, so "QQ==".
        uint32_t v = uint32_t{bytes[i]} << 16;
        if (rest == 2) v |= uint32_t{bytes[i + 1]} << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64Util::Decode(std::string_view text) {
    auto fail = [](const std::string& why) {
        LogUtil::LogError("[Base64Util]Decode Fail: " + why);
        return std::nullopt;
    };
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int held = 0;     // sextets in acc
    int padding = 0;  // '=' seen
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast keeps bytes from 128 up from becoming negative indexes where char is signed.
        const uint8_t v = kTable[static_cast<uint8_t>(text[i])];
        if (v == kSkip) continue;
        if (v == kInvalid)
            return fail("character " + std::to_string(static_cast<uint8_t>(text[i])) + " at " +
                        std::to_string(i) + " is outside the alphabet");
        if (v == kPad) {
            // Padding completes a group of 2 or 3 characters, nothing else.
            if (held < 2 || held + padding >= 4) return fail("misplaced padding at " + std::to_string(i));
            ++padding;
            if (held + padding == 4) {
                if (held == 2) {
                    // Two sextets hold 12 bits, of which the low 4 are filler: "QQ" gives 1040,
                    // and 1040 >> 4 is 65.
                    out.push_back(static_cast<uint8_t>(acc >> 4));
                } else {
                    // Three sextets hold 18 bits: two bytes and 2 filler bits, which the shifts
                    // drop.
                    out.push_back(static_cast<uint8_t>(acc >> 10));
                    out.push_back(static_cast<uint8_t>(acc >> 2));
                }
                held = 4;  // the text must end here (whitespace aside)
            }
            continue;
        }
        // Catches characters after a finished group as well as one between two padding signs.
        if (padding > 0) return fail("data after padding at " + std::to_string(i));
        acc = (acc << 6) | v;
        if (++held == 4) {
            out.push_back(static_cast<uint8_t>(acc >> 16));
            out.push_back(static_cast<uint8_t>(acc >> 8));
            out.push_back(static_cast<uint8_t>(acc));
            acc = 0;
            held = 0;
        }
    }
    // Full groups reset held to 0, so 4 here means that padding closed the last group. "QQ="
    // arrives with held 2 and padding 1 and fails below.
    if (held == 4 && padding > 0) return out;
    if (held != 0 || padding != 0) return fail("the text ends inside a group of four characters");
    return out;
}

std::string Base64Util::EncodeText(std::string_view text) {
    return Encode(CodecText::AsBytes(text));
}

std::optional<std::string> Base64Util::DecodeText(std::string_view base64) {
    std::optional<std::vector<uint8_t>> bytes = Decode(base64);
    // Tests for failure, not emptiness: empty input decodes to an empty vector and goes on.
    if (!bytes) return std::nullopt;
    return CodecText::DecodeUtf8(*bytes);
}

}  // namespace ZendricCore
