/*
 * Converts JSON text to and from byte frames, and to and from enciphered text kept in files. A
 * received frame enters at DecodeBinaryFrame, which picks a decoder by the first byte; the Build
 * methods lay out the same formats in the other direction. Records take a separate path through
 * ChannelStringCipher, which uses the installed functions or else the AES and Base64 pair here, so
 * a record must be read under the same cipher that wrote it. Failure is an empty optional, so
 * callers must test the result before using the text.
 */
#include "framework/util/codec/JsonEncryptUtil.h"

#include <cstring>

#include "engine/io/Files.h"
#include "engine/runtime/Random.h"
#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/util/codec/AppKeyCipher.h"
#include "framework/util/bytes/Base64Util.h"

namespace ZendricCore {

namespace {

// Shared by both failure exits of DecodeLz4Frame, so the log alone does not tell a short frame
// from a bad block.
constexpr const char* kLz4Fail = "[JsonEncryptUtil]DecompressLZ4JsonProto Fail!";

}  // namespace

// ---- ChannelStringCipher ----

std::optional<std::string> ChannelStringCipher::Encrypt(std::string_view name, std::string_view text,
                                                        std::string_view extra) {
    // Each direction falls back on its own, so install both functions together; with only one set,
    // writing and reading would use different ciphers. The default never calls back into this
    // struct, so an installed function may itself call EncryptText without looping.
    if (EncryptString) return EncryptString(name, text, extra);
    return JsonEncryptUtil::EncryptText(name, text, extra);
}

std::optional<std::string> ChannelStringCipher::Decrypt(std::string_view name, std::string_view text,
                                                        std::string_view extra) {
    if (DecryptString) return DecryptString(name, text, extra);
    return JsonEncryptUtil::DecryptText(name, text, extra);
}

// ---- Frames ----

std::string JsonEncryptUtil::MakeFiller(size_t count) {
    engine::Random& random = engine::Random::Shared();
    std::string out(count, '0');
    for (char& c : out)
        c = kFillerAlphabet[static_cast<size_t>(random.Range(0, int(kFillerAlphabet.size())))];
    return out;
}

std::optional<std::vector<uint8_t>> JsonEncryptUtil::BuildEncryptedFrame(std::string_view json,
                                                                         size_t typeNameLength) {
    // The modulo keeps the count within the single kind byte. A type name of 12 characters and a
    // package id of 20 give 32; lengths adding up to 256 give 0 and are refused below.
    const size_t filler = (typeNameLength + CodecText::CharCount(AppSetting::PackageId)) % 256;
    if (filler < 2) {
        LogUtil::LogError(
            "[JsonEncryptUtil]BuildEncryptedFrame Fail! type name and package id give the kind byte " +
            std::to_string(filler) + ", which reads as another frame kind");
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> cipher = AesUtil::Encrypt(json);
    if (!cipher) {
        LogUtil::LogError("[JsonEncryptUtil]BuildEncryptedFrame Fail! the text could not be enciphered");
        return std::nullopt;
    }
    // With 32 filler characters and 48 cipher bytes the frame has 81 bytes, and the ciphertext
    // starts at index 33, where DecodeEncryptedFrame looks for it.
    std::vector<uint8_t> frame(1 + filler + cipher->size());
    frame[0] = static_cast<uint8_t>(filler);
    const std::string chars = MakeFiller(filler);
    std::memcpy(frame.data() + 1, chars.data(), filler);
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!cipher->empty()) std::memcpy(frame.data() + 1 + filler, cipher->data(), cipher->size());
    return frame;
}

std::vector<uint8_t> JsonEncryptUtil::BuildPlainFrame(std::string_view json) {
    std::vector<uint8_t> frame(1 + json.size());
    frame[0] = kPlainKind;
    if (!json.empty()) std::memcpy(frame.data() + 1, json.data(), json.size());
    return frame;
}

std::optional<std::vector<uint8_t>> JsonEncryptUtil::BuildLz4Frame(std::string_view json) {
    // Checked first because the size is narrowed to int for the encoder and to 32 bits for the
    // header below.
    if (json.empty() || json.size() > static_cast<size_t>(kMaxLz4Length)) {
        LogUtil::LogError("[JsonEncryptUtil]BuildLz4Frame Fail! the text has " + std::to_string(json.size()) +
                          " bytes; a frame holds 1 to " + std::to_string(kMaxLz4Length));
        return std::nullopt;
    }
    std::span<const uint8_t> block;
    const int n = Lz4Util::Encode(CodecText::AsBytes(json), static_cast<int>(json.size()), block);
    if (n <= 0) {
        LogUtil::LogError("[JsonEncryptUtil]BuildLz4Frame Fail! the block does not fit the LZ4 buffer");
        return std::nullopt;
    }
    // The frame gets its own copy of the block, since the span only views memory that this method
    // does not own.
    std::vector<uint8_t> frame(1 + kLz4HeaderSize + block.size());
    frame[0] = kLz4Kind;
    const auto length = static_cast<uint32_t>(json.size());
    // Lowest byte first, whatever the machine's byte order: a length of 1000 (0x3E8) is written as
    // E8 03 00 00.
    for (int k = 0; k < kLz4HeaderSize; ++k)
        frame[static_cast<size_t>(1 + k)] = static_cast<uint8_t>(length >> (8 * k));
    std::memcpy(frame.data() + 1 + kLz4HeaderSize, block.data(), block.size());
    return frame;
}

std::optional<std::string> JsonEncryptUtil::DecodeBinaryFrame(std::span<const uint8_t> frame) {
    if (frame.empty()) {
        LogUtil::LogError("[JsonEncryptUtil]DecodeBinaryFrame Fail! the frame is empty");
        return std::nullopt;
    }
    switch (frame[0]) {
        case kPlainKind:
            return DecodePlainFrame(frame);
        case kLz4Kind:
            return DecodeLz4Frame(frame);
        // Every value from 2 to 255 is a filler count, not an unknown kind, so a new frame kind
        // cannot be given a number here without clashing with enciphered frames.
        default:
            return DecodeEncryptedFrame(frame);
    }
}

std::string JsonEncryptUtil::DecodePlainFrame(std::span<const uint8_t> frame) {
    // Also covers a direct call with an empty frame, for which subspan(1) would be out of range.
    if (frame.size() <= 1) return {};
    return CodecText::DecodeUtf8(frame.subspan(1));
}

std::optional<std::string> JsonEncryptUtil::DecodeLz4Frame(std::span<const uint8_t> frame) {
    // The least is 6 bytes: the kind, four length bytes and one byte of block. This also makes the
    // reads of frame[1] to frame[4] below valid.
    if (frame.size() < static_cast<size_t>(1 + kLz4HeaderSize + 1)) {
        LogUtil::LogError(kLz4Fail);
        return std::nullopt;
    }
    const uint32_t raw = uint32_t{frame[1]} | (uint32_t{frame[2]} << 8) | (uint32_t{frame[3]} << 16) |
                         (uint32_t{frame[4]} << 24);
    // The length is passed on as the frame states it. One with the top bit set turns negative
    // here, for example 0xFFFFFFFF becomes -1, and it is Lz4Util::Decode's result that decides
    // whether the frame is refused.
    const auto length = static_cast<int32_t>(raw);
    std::span<const uint8_t> out;
    const int n = Lz4Util::Decode(frame, 1, kLz4HeaderSize, length, out);
    if (n <= 0) {
        LogUtil::LogError(kLz4Fail);
        return std::nullopt;
    }
    return CodecText::DecodeUtf8(out);
}

std::optional<std::string> JsonEncryptUtil::DecodeEncryptedFrame(std::span<const uint8_t> frame) {
    if (frame.empty()) {
        LogUtil::LogError("[JsonEncryptUtil]DecodeEncryptedFrame Fail! the frame is empty");
        return std::nullopt;
    }
    const size_t filler = frame[0];
    // A first byte of 32 needs a frame of at least 33 bytes. Exactly 33 passes and hands an empty
    // ciphertext to AesUtil::Decrypt.
    if (1 + filler > frame.size()) {
        LogUtil::LogError("[JsonEncryptUtil]DecodeEncryptedFrame Fail! " + std::to_string(filler) +
                          " filler bytes run past the end of a frame of " + std::to_string(frame.size()) +
                          " bytes");
        return std::nullopt;
    }
    std::optional<std::string> text = AesUtil::Decrypt(frame.subspan(1 + filler));
    if (!text) {
        LogUtil::LogError("[JsonEncryptUtil]DecodeEncryptedFrame Fail! the ciphertext does not decipher");
        return std::nullopt;
    }
    return text;
}

// ---- Texts and files ----

std::optional<std::string> JsonEncryptUtil::EncryptText(std::string_view, std::string_view text,
                                                        std::string_view) {
    std::optional<std::vector<uint8_t>> cipher = AesUtil::Encrypt(text);
    if (!cipher) return std::nullopt;
    // Base64 turns the raw cipher bytes into plain characters, so the result can be stored and
    // read as text.
    return Base64Util::Encode(*cipher);
}

std::optional<std::string> JsonEncryptUtil::DecryptText(std::string_view, std::string_view text,
                                                        std::string_view) {
    std::optional<std::vector<uint8_t>> cipher = Base64Util::Decode(text);
    // Nothing is logged here; ReadDecryptedFile and DecryptNamedText log the failure with the
    // record's name.
    if (!cipher) return std::nullopt;
    return AesUtil::Decrypt(*cipher);
}

bool JsonEncryptUtil::WriteTextToFile(const std::filesystem::path& path, std::string_view text,
                                      std::string_view extra) {
    // The path serves as the cipher's name. If an installed cipher makes use of the name, the file
    // has to be read back under the same path string.
    std::optional<std::string> cipher = ChannelStringCipher::Encrypt(path.string(), text, extra);
    if (!cipher) {
        LogUtil::LogError("[JsonEncryptUtil]WriteTextToFile encryptedString Fail: " + path.string());
        return false;
    }
    return engine::Files::WriteAtomic(path, *cipher);
}

std::optional<std::string> JsonEncryptUtil::ReadDecryptedFile(const std::filesystem::path& path,
                                                              std::string_view extra) {
    std::optional<std::string> content = engine::Files::ReadText(path);
    if (!content) {
        LogUtil::LogError("[JsonEncryptUtil]ReadFormLocalFile read Fail: " + path.string());
        return std::nullopt;
    }
    std::optional<std::string> json = ChannelStringCipher::Decrypt(path.string(), *content, extra);
    // No JSON record is an empty text, so an empty result counts as a failed decipher and never
    // reaches the parser.
    if (!json || json->empty()) {
        LogUtil::LogError("[JsonEncryptUtil]ReadFormLocalFile decryptedString Fail: " + path.string());
        return std::nullopt;
    }
    return json;
}

std::optional<std::string> JsonEncryptUtil::DecryptNamedText(std::string_view name, std::string_view text,
                                                             std::string_view extra) {
    std::optional<std::string> json = ChannelStringCipher::Decrypt(name, text, extra);
    if (!json || json->empty()) {
        LogUtil::LogError("[JsonEncryptUtil]ReadFormText decryptedString Fail: " + std::string(name));
        return std::nullopt;
    }
    return json;
}

void JsonEncryptUtil::LogParseFail(std::string_view op, std::string_view name, const std::string& error) {
    // The parser can yield no record without giving an error text; the fallback wording keeps the
    // log line from ending in nothing.
    LogUtil::LogError("[JsonEncryptUtil]" + std::string(op) + " parse Fail: " + std::string(name) + ", " +
                      (error.empty() ? std::string("the record is null") : error));
}

}  // namespace ZendricCore
