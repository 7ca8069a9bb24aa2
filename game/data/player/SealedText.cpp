/*
 * Stores a SealedText as cipher text and turns it back on reading. Both directions pass the same
 * cipher name and empty third argument, so a change to one must be matched in the other.
 */
#include "game/data/player/SealedText.h"

#include <optional>

#include "framework/core/LogUtil.h"
#include "framework/util/codec/JsonEncryptUtil.h"

namespace ZendricCore {

namespace {
// The name handed to the channel's cipher for these values.
constexpr std::string_view kCipherName = "SealedText";
}  // namespace

void JsonTraits<ProjectApp::SealedText>::Write(JsonSlot out, const ProjectApp::SealedText& v, JsonWriteContext&) {
    if (v.value.empty()) {
        out.SetString(std::string());
        return;
    }
    std::optional<std::string> cipher = ChannelStringCipher::Encrypt(kCipherName, v.value, {});
    if (!cipher) {
        LogUtil::LogError("[SealedText] the cipher refused a value; it is stored empty");
        out.SetString(std::string());
        return;
    }
    out.SetString(*cipher);
}

bool JsonTraits<ProjectApp::SealedText>::Read(JsonView in, ProjectApp::SealedText& v, JsonReadContext& ctx) {
    std::string stored;
    if (in.IsNull()) {
        v.value.clear();
        return true;
    }
    // The only path that returns false: the value is not null and does not read as a string. v
    // then keeps its earlier text.
    if (!JsonTraits<std::string>::Read(in, stored, ctx)) return false;
    if (stored.empty()) {
        v.value.clear();
        return true;
    }
    std::optional<std::string> plain = ChannelStringCipher::Decrypt(kCipherName, stored, {});
    // Write never enciphers an empty text, so an empty result counts as a failure too.
    if (!plain || plain->empty()) {
        LogUtil::LogWarning("[SealedText] a stored value does not decipher; it reads as empty");
        v.value.clear();
        return true;
    }
    v.value = std::move(*plain);
    return true;
}

}  // namespace ZendricCore
