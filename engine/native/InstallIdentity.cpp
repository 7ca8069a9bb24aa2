#include "engine/native/InstallIdentity.h"

#include <openssl/rand.h>

#include <array>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/log/Log.h"

namespace engine::InstallIdentity {

namespace {

constexpr const char* TAG = "[InstallIdentity] ";
// An id file is tiny; a larger one is not ours and is not read whole.
constexpr std::streamsize MaxFileBytes = 64;

std::string FreshId() {
    std::array<unsigned char, HexDigits / 2> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // Only the uniqueness of the id rests on this, never a secret.
        std::random_device device;
        for (auto& b : bytes) b = static_cast<unsigned char>(device());
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string id = Prefix;
    for (const unsigned char b : bytes) {
        id.push_back(digits[b >> 4]);
        id.push_back(digits[b & 0x0f]);
    }
    return id;
}

std::string ReadStored(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string text(static_cast<size_t>(MaxFileBytes), '\0');
    in.read(text.data(), MaxFileBytes);
    text.resize(static_cast<size_t>(in.gcount()));
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

bool Store(const std::filesystem::path& folder, const std::string& id) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / FileName;
    auto partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << id << '\n';
        out.flush();
        if (!out) return false;
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) std::filesystem::remove(partial, ec);
    return !ec;
}

}  // namespace

bool IsWellFormed(std::string_view text) {
    const std::string_view prefix = Prefix;
    if (text.size() != prefix.size() + HexDigits || text.substr(0, prefix.size()) != prefix) return false;
    for (const char c : text.substr(prefix.size())) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string LoadOrCreate(const std::filesystem::path& persistentDataFolder) {
    const auto file = persistentDataFolder / FileName;
    std::error_code ec;
    const bool present = std::filesystem::exists(file, ec);
    if (present) {
        std::string stored = ReadStored(file);
        if (IsWellFormed(stored)) return stored;
        EngineLog::Warning(std::string(TAG) + "the stored device id is not one; a new one replaces it");
    }
    std::string id = FreshId();
    if (!Store(persistentDataFolder, id)) {
        EngineLog::Error(std::string(TAG) + "cannot store the device id in " + persistentDataFolder.string() +
                         "; this run uses one of its own");
    }
    return id;
}

}  // namespace engine::InstallIdentity
