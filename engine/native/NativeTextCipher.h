#pragma once
// The native layer's text cipher: the answer of the bridge calls
// "encryptedString" and "decryptedString" on a phone whose API level is 23 or
// above.
//
// AES-256-GCM under one key per installation. The key is 32 random bytes that
// the native side makes on first use and keeps in its own file (KeyFileName
// under the persistent-data folder, readable and writable by the owner only);
// the client never sees it and nothing logs it. An enciphered text is the
// standard Base64 (with padding, no line breaks) of
//     nonce (12 random bytes) | ciphertext | tag (16 bytes),
// with the fixed associated data kAssociatedData. A text therefore reads back
// only under the key of the installation that wrote it, and any change to it is
// refused. The name and extra arguments of the bridge calls are not bound into
// the text: a record may be read back under another name than it was written.
//
// Failures throw NativeCallError, as a failing native method does, with a
// message that never carries the text, the key or any part of them: a key that
// cannot be made, read or kept (nothing is enciphered under a key that would be
// lost with the process), and a text that is not Base64, too short, or does not
// authenticate. A key file of the wrong size is replaced by a new key, since
// nothing written under it can be read any more; so is anything that is not a
// file in the key file's place (a folder, a pipe), or not a folder in the place
// of its folder, which is moved aside (engine::SetAside) and logged rather than
// deleted. Safe from any thread.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NativeTextCipher {
public:
    static constexpr const char* KeyFileName = "native/text_cipher.key";
    static constexpr std::string_view kAssociatedData = "quorlantix.text.v1";
    static constexpr size_t kKeySize = 32;
    static constexpr size_t kNonceSize = 12;
    static constexpr size_t kTagSize = 16;
    // The largest text taken, so that every length fits the cipher's counters.
    static constexpr size_t kMaxTextSize = 64u << 20;

    // The key lives in `keyFile`; nothing is read or made before the first use.
    explicit NativeTextCipher(std::filesystem::path keyFile);
    // Wipes the key from memory.
    ~NativeTextCipher();
    NativeTextCipher(const NativeTextCipher&) = delete;
    NativeTextCipher& operator=(const NativeTextCipher&) = delete;

    std::string Encrypt(std::string_view text);
    std::string Decrypt(std::string_view text);

private:
    // The key, read from its file or made and stored; the caller holds mutex_.
    const std::vector<uint8_t>& KeyLocked();

    std::mutex mutex_;
    std::filesystem::path keyFile_;
    std::vector<uint8_t> key_;
};

}  // namespace engine
