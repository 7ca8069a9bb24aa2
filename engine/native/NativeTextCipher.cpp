/*
 * Enciphers text to Base64 and back, with one key loaded on first use. Encrypt and Decrypt both
 * hold mutex_ while they get the key from KeyLocked and run the cipher, and both set it up through
 * Begin, so the two directions agree on nonce length and associated data. KeyLocked clears
 * obstacles, then reads the stored key or makes and stores a new one, and caches it in key_ for
 * later calls.
 */
#include "engine/native/NativeTextCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/native/NativeBridge.h"
#include "engine/store/SetAside.h"

namespace engine {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw NativeCallError("text cipher: no cipher context");
    return ctx;
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Sets the context up for one text (encrypt 1, decrypt 0) under the key and
// nonce, and feeds it the associated data.
bool Begin(EVP_CIPHER_CTX* ctx, int encrypt, const uint8_t* key, const uint8_t* nonce) {
    const std::string_view aad = NativeTextCipher::kAssociatedData;
    int len = 0;
    // OpenSSL needs this order: the cipher is chosen first, then the nonce length, and the key and
    // nonce go in once that length is set. An update with a null output takes its input as
    // associated data, which the tag covers but the output does not contain.
    return EVP_CipherInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt) == 1 &&
           EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NativeTextCipher::kNonceSize), nullptr) == 1 &&
           EVP_CipherInit_ex(ctx, nullptr, nullptr, key, nonce, encrypt) == 1 &&
           EVP_CipherUpdate(ctx, nullptr, &len, Bytes(aad), static_cast<int>(aad.size())) == 1;
}

std::string ToBase64(const std::vector<uint8_t>& bytes) {
    // Each started group of three bytes becomes four characters: 33 bytes give 4 * (35 / 3) = 44.
    // The zero byte that EVP_EncodeBlock adds lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// Strict standard Base64: whole groups of four, padding only at the end.
std::vector<uint8_t> FromBase64(std::string_view text) {
    // The bound leaves room for nonce and tag on top of the largest text: those 28 bytes add at
    // most ten groups, and 64 are allowed.
    if (text.empty() || text.size() % 4 != 0 || text.size() > 4 * (NativeTextCipher::kMaxTextSize / 3 + 64)) {
        throw NativeCallError("decryptedString: the text is not Base64");
    }
    // EVP_DecodeBlock tolerates whitespace around the text, so the alphabet is checked here first.
    // Padding may fill the last place or the last two: "QQ==" passes, "QQ=A" does not.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        const bool padding = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
        if (!plain && !padding) throw NativeCallError("decryptedString: the text is not Base64");
    }
    std::vector<uint8_t> out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), Bytes(text), static_cast<int>(text.size()));
    if (n < 0) throw NativeCallError("decryptedString: the text is not Base64");
    // EVP_DecodeBlock counts the padding as zero bytes.
    size_t size = static_cast<size_t>(n);
    // "QQ==" decodes to three bytes and loses two here, which leaves one.
    if (text.back() == '=') --size;
    if (text.size() >= 2 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return out;
}

std::vector<uint8_t> ReadKeyFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw NativeCallError("text cipher: the key file cannot be read");
    std::vector<uint8_t> key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw NativeCallError("text cipher: the key file cannot be read");
    return key;
}

// Writes the key next to its place and moves it there, so that a key file is
// either whole or absent.
void WriteKeyFile(const std::filesystem::path& path, const std::vector<uint8_t>& key) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw NativeCallError("text cipher: the key cannot be kept");
        // Access is narrowed while the file is still empty, before any key bytes go in.
        fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
        out.write(reinterpret_cast<const char*>(key.data()), static_cast<std::streamsize>(key.size()));
        // Flushing brings buffered write errors to light before the rename puts the file in place.
        out.flush();
        if (!out) {
            fs::remove(temp, ec);
            throw NativeCallError("text cipher: the key cannot be kept");
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw NativeCallError("text cipher: the key cannot be kept");
    }
}

}  // namespace

NativeTextCipher::NativeTextCipher(std::filesystem::path keyFile) : keyFile_(std::move(keyFile)) {}

NativeTextCipher::~NativeTextCipher() {
    // A plain fill could be optimised away, because the memory is freed right afterwards;
    // OPENSSL_cleanse is not.
    if (!key_.empty()) OPENSSL_cleanse(key_.data(), key_.size());
}

// key_ is either empty or kKeySize bytes long. It is set once the key has been read or stored in
// full, so a throw leaves it empty and the next call starts over.
const std::vector<uint8_t>& NativeTextCipher::KeyLocked() {
    if (!key_.empty()) return key_;
    namespace fs = std::filesystem;
    std::error_code ec;
    // A folder or a pipe in place of the key file (or a file in place of its
    // folder) would refuse every key for ever, and a pipe would hang the read.
    for (const fs::path& place : {keyFile_.parent_path(), keyFile_}) {
        const bool wantFolder = place != keyFile_;
        // symlink_status looks at the link itself, so a dangling link counts as present. The
        // status call below follows links: a link to a regular file is accepted as the key file, a
        // dangling one is moved aside.
        if (place.empty() || !fs::exists(fs::symlink_status(place, ec))) continue;
        const fs::file_status status = fs::status(place, ec);
        if (wantFolder ? fs::is_directory(status) : fs::is_regular_file(status)) continue;
        std::string error;
        if (const auto aside = SetAside::Move(place, "obstacle", error)) {
            EngineLog::Error("[NativeTextCipher] what was in the way of the key file was moved aside to " +
                             aside->string() + "; a new key is made");
        } else {
            throw NativeCallError("text cipher: the key file cannot be read");
        }
    }
    // ec stays clear when the file is simply absent. An error means it could not be examined, and
    // the call then fails instead of replacing a key that may still be good.
    if (fs::exists(keyFile_, ec)) {
        std::vector<uint8_t> stored = ReadKeyFile(keyFile_);
        if (stored.size() == kKeySize) {
            key_ = std::move(stored);
            return key_;
        }
        OPENSSL_cleanse(stored.data(), stored.size());
        EngineLog::Error("[NativeTextCipher] the key file is damaged; a new key replaces it");
    } else if (ec) {
        throw NativeCallError("text cipher: the key file cannot be read");
    }
    std::vector<uint8_t> fresh(kKeySize);
    if (RAND_bytes(fresh.data(), static_cast<int>(fresh.size())) != 1) {
        throw NativeCallError("text cipher: no random source for a key");
    }
    // Storing comes before caching: if the write throws, no text has been enciphered under this
    // key.
    WriteKeyFile(keyFile_, fresh);
    key_ = std::move(fresh);
    return key_;
}

std::string NativeTextCipher::Encrypt(std::string_view text) {
    if (text.size() > kMaxTextSize) throw NativeCallError("encryptedString: the text is too long");
    std::lock_guard lock(mutex_);
    const std::vector<uint8_t>& key = KeyLocked();

    // GCM ciphertext is as long as its text, so 5 bytes of text take 12 + 5 + 16 = 33 bytes here.
    std::vector<uint8_t> out(kNonceSize + text.size() + kTagSize);
    uint8_t* nonce = out.data();
    uint8_t* body = out.data() + kNonceSize;
    // Repeating a nonce under one key would break GCM's protection, so each call draws a new one;
    // equal texts therefore do not give equal results.
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) throw NativeCallError("encryptedString: no random source");

    CipherContext ctx = NewContext();
    int len = 0;
    int written = 0;
    const bool ok =
        Begin(ctx.get(), 1, key.data(), nonce) &&
        EVP_EncryptUpdate(ctx.get(), body, &written, Bytes(text), static_cast<int>(text.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), body + written, &len) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), body + text.size()) == 1;
    if (!ok) throw NativeCallError("encryptedString: the cipher failed");
    return ToBase64(out);
}

std::string NativeTextCipher::Decrypt(std::string_view text) {
    // Malformed text is refused before the key is touched, so it neither reads nor creates a key
    // file.
    std::vector<uint8_t> data = FromBase64(text);
    if (data.size() < kNonceSize + kTagSize) throw NativeCallError("decryptedString: the text is too short");
    std::lock_guard lock(mutex_);
    const std::vector<uint8_t>& key = KeyLocked();

    const size_t bodySize = data.size() - kNonceSize - kTagSize;
    const uint8_t* nonce = data.data();
    const uint8_t* body = data.data() + kNonceSize;
    uint8_t* tag = data.data() + kNonceSize + bodySize;
    std::string plain(bodySize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());

    CipherContext ctx = NewContext();
    int len = 0;
    int written = 0;
    // The decrypted bytes are unproven until the final step has compared the tag. The tag must
    // therefore be set before that step, and plain must not be returned unless it succeeds.
    const bool ok =
        Begin(ctx.get(), 0, key.data(), nonce) &&
        EVP_DecryptUpdate(ctx.get(), out, &written, body, static_cast<int>(bodySize)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), out + written, &len) == 1;
    if (!ok) {
        // Nothing of a text that failed to authenticate leaves the cipher.
        OPENSSL_cleanse(plain.data(), plain.size());
        throw NativeCallError("decryptedString: the text does not authenticate");
    }
    return plain;
}

}  // namespace engine
