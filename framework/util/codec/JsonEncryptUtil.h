#pragma once
// The codec of the frames exchanged with the game server and of enciphered
// local JSON records.
//
// A binary server frame starts with a kind byte:
//   0      the rest is the UTF-8 JSON text (a frame of only the kind byte holds
//          the empty text);
//   1      a 32-bit little-endian length L (1 to 1,048,576), then one LZ4 block
//          that decompresses to exactly L bytes of UTF-8 JSON;
//   N > 1  N filler characters (digits and lowercase letters, carrying nothing),
//          then the AES ciphertext (AesUtil, application key and IV) of the JSON.
// Frames come from outside: every decoder checks the frame's own lengths and
// answers a malformed frame with a logged "[JsonEncryptUtil]" error and nothing.
// Text WebSocket messages carry the JSON itself and are not framed.
//
// Local records are stored as one text made by the platform channel's string
// cipher (ChannelStringCipher); its default form is EncryptText/DecryptText:
// Base64 of the AES ciphertext of the record's compact JSON.
//
// Frame decoding runs on the main thread (the LZ4 step decompresses into
// Lz4Util's shared buffer and the text is copied out of it).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/bytes/CodecText.h"
#include "framework/util/json/JsonUtil.h"
#include "framework/util/bytes/Lz4Util.h"

namespace ZendricCore {

// The platform channel's string cipher (name or file path, text, a value the
// caller passes through). A channel whose native layer enciphers installs its
// own functions at set-up; empty functions mean the default form
// (JsonEncryptUtil::EncryptText / DecryptText). A result of nothing or the empty
// text from Decrypt means the text could not be deciphered.
struct ChannelStringCipher {
    using Func = std::function<std::optional<std::string>(std::string_view name, std::string_view text,
                                                          std::string_view extra)>;
    static inline Func EncryptString;
    static inline Func DecryptString;

    static std::optional<std::string> Encrypt(std::string_view name, std::string_view text,
                                              std::string_view extra);
    static std::optional<std::string> Decrypt(std::string_view name, std::string_view text,
                                              std::string_view extra);
    static void Reset() {
        EncryptString = nullptr;
        DecryptString = nullptr;
    }
};

class JsonEncryptUtil {
public:
    JsonEncryptUtil() = delete;

    static constexpr uint8_t kPlainKind = 0;
    static constexpr uint8_t kLz4Kind = 1;
    static constexpr int kLz4HeaderSize = 4;
    static constexpr int kMaxLz4Length = Lz4Util::kBufferSize;
    static constexpr std::string_view kFillerAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

    // ---- Sending ----

    // Compact JSON of the message as its declared type; sent as a text message.
    template <typename T>
    static std::string EncodeText(const T& message) {
        return JsonUtil::ToJson(message);
    }
    // Compact JSON of the message in an enciphered frame whose filler count
    // comes from the length of the message's `type`.
    template <typename T>
    static std::optional<std::vector<uint8_t>> EncodeBinary(const T& message) {
        return BuildEncryptedFrame(JsonUtil::ToJson(message), CodecText::CharCount(message.type));
    }
    // Kind byte N, N filler characters, ciphertext, where N is typeNameLength plus
    // the length of the application's package id, modulo 256. Nothing (logged)
    // when N would be 0 or 1, which a reader takes for the other kinds, or when
    // the cipher fails.
    static std::optional<std::vector<uint8_t>> BuildEncryptedFrame(std::string_view json,
                                                                   size_t typeNameLength);
    // `count` characters drawn at random from the filler alphabet (from the
    // engine's shared random source, which belongs to the main thread).
    static std::string MakeFiller(size_t count);

    // The frames the server sends, built the same way (tools and tests).
    static std::vector<uint8_t> BuildPlainFrame(std::string_view json);
    // Nothing (logged) for an empty text, one longer than kMaxLz4Length, or one
    // whose block does not fit the shared buffer.
    static std::optional<std::vector<uint8_t>> BuildLz4Frame(std::string_view json);

    // ---- Receiving ----

    // The decoder chosen by the kind byte; nothing (logged) for an empty or
    // malformed frame.
    static std::optional<std::string> DecodeBinaryFrame(std::span<const uint8_t> frame);
    // Bytes 1 to the end as UTF-8 text.
    static std::string DecodePlainFrame(std::span<const uint8_t> frame);
    // The text of the LZ4 block; nothing with "[JsonEncryptUtil]DecompressLZ4JsonProto
    // Fail!" for a frame shorter than 5 bytes, a length outside 1..kMaxLz4Length,
    // or a block that does not decompress to exactly that length.
    static std::optional<std::string> DecodeLz4Frame(std::span<const uint8_t> frame);
    // Skips the kind byte and the filler and deciphers the rest; nothing (logged)
    // when the filler runs past the frame or the ciphertext is not whole blocks.
    static std::optional<std::string> DecodeEncryptedFrame(std::span<const uint8_t> frame);

    // ---- Texts and files ----

    // Base64 of the AES ciphertext of the text (application key and IV); name
    // and extra are not used. Nothing when the cipher fails.
    static std::optional<std::string> EncryptText(std::string_view name, std::string_view text,
                                                  std::string_view extra);
    // The inverse: nothing for text that is not Base64 or not a whole number of blocks.
    static std::optional<std::string> DecryptText(std::string_view name, std::string_view text,
                                                  std::string_view extra);

    // The object's compact JSON, enciphered by the channel, as the whole file.
    template <typename T>
    static bool WriteObjectToFile(const std::filesystem::path& path, const T& object,
                                  std::string_view extra = {}) {
        return WriteTextToFile(path, JsonUtil::ToJson(object), extra);
    }
    // The channel's encryption of (path, text, extra) replaces the file in one
    // step (the folder must exist). On failure the file is left as it was.
    static bool WriteTextToFile(const std::filesystem::path& path, std::string_view text,
                                std::string_view extra = {});

    // The record read back: nothing (logged) for a missing file, a text that does
    // not decipher (or deciphers to the empty text) and JSON that does not fit T.
    template <typename T>
    static std::optional<T> ReadObjectFromFile(const std::filesystem::path& path,
                                               std::string_view extra = {}) {
        std::optional<std::string> json = ReadDecryptedFile(path, extra);
        if (!json) return std::nullopt;
        return ParseRecord<T>("ReadFormLocalFile", path.string(), *json);
    }
    // The same from an enciphered text; `name` names it in the log.
    template <typename T>
    static std::optional<T> ReadObjectFromText(std::string_view name, std::string_view text,
                                               std::string_view extra = {}) {
        std::optional<std::string> json = DecryptNamedText(name, text, extra);
        if (!json) return std::nullopt;
        return ParseRecord<T>("ReadFormText", name, *json);
    }

private:
    static std::optional<std::string> ReadDecryptedFile(const std::filesystem::path& path,
                                                        std::string_view extra);
    static std::optional<std::string> DecryptNamedText(std::string_view name, std::string_view text,
                                                       std::string_view extra);
    static void LogParseFail(std::string_view op, std::string_view name, const std::string& error);

    template <typename T>
    static std::optional<T> ParseRecord(std::string_view op, std::string_view name, std::string_view json) {
        std::string error;
        std::optional<T> out = JsonUtil::FromJson<T>(json, &error);
        if (!out) LogParseFail(op, name, error);
        return out;
    }
};

}  // namespace ZendricCore
