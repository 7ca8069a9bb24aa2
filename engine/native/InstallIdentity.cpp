/*
 * Finds or makes the install's id and brings its two copies, file and store, into line.
 * LoadOrCreate first notes whether the install was used before, clears the file's place, then
 * reads both copies and lets IsWellFormed judge them. The file is preferred, then the store, then
 * a fresh id. The order matters: later steps write to the places the first one looks at.
 */
#include "engine/native/InstallIdentity.h"

#include <openssl/rand.h>

#include <array>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SetAside.h"

namespace engine::InstallIdentity {

namespace {

constexpr const char* TAG = "[InstallIdentity] ";
// An id file is tiny; a larger one is not ours and is not read whole.
constexpr std::streamsize MaxFileBytes = 64;

// Turns 8 random bytes into 16 digits, high half first: the byte 0x3f becomes "3f".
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

// Gives an empty text when the file cannot be opened. A valid file has 26 bytes (9 of prefix, 16
// digits, a line end), so one cut off at 64 still fails the length check.
std::string ReadStored(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string text(static_cast<size_t>(MaxFileBytes), '\0');
    in.read(text.data(), MaxFileBytes);
    text.resize(static_cast<size_t>(in.gcount()));
    // Takes off the one line end that Store writes; anything more stays and makes the text
    // malformed.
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
        // The inner block closes the stream before the rename, which Windows needs to move the
        // file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << id << '\n';
        // Brings a write error such as a full disk to light here, while it can still be answered;
        // the destructor would swallow it.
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
    // The exact length rules out trailing characters, and the prefix is compared before the digits
    // are looked at.
    if (text.size() != prefix.size() + HexDigits || text.substr(0, prefix.size()) != prefix) return false;
    for (const char c : text.substr(prefix.size())) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

Loaded LoadOrCreate(const std::filesystem::path& persistentDataFolder, KeyValueStore& store) {
    const auto file = persistentDataFolder / FileName;
    // Whether anything was kept for this install before this start.
    std::error_code ec;
    // Must come before the move and the store writes below, which would change the answer.
    // symlink_status does not follow links, so a dangling link counts as a trace of earlier use.
    const bool usedBefore = store.Count() > 0 || std::filesystem::exists(std::filesystem::symlink_status(file, ec));
    if (SetAside::IsObstacle(file)) {
        std::string error;
        if (!SetAside::Move(file, "obstacle", error)) {
            EngineLog::Error(std::string(TAG) + "what is in the place of the device id file cannot be moved aside: " +
                             error);
        }
    }
    const std::string stored = ReadStored(file);
    const std::string copy = store.GetString(StoreKey);
    Loaded loaded;
    if (IsWellFormed(stored)) {
        loaded = {stored, Origin::Kept};
        // An empty or malformed store copy is repaired silently; only two valid ids that differ
        // are worth a warning.
        if (copy != stored) {
            if (IsWellFormed(copy)) {
                EngineLog::Warning(std::string(TAG) + "the two copies of the device id differ; the file's is kept");
            }
            store.SetString(StoreKey, stored);
            store.Save();
        }
        return loaded;
    }
    if (IsWellFormed(copy)) {
        loaded = {copy, Origin::Restored};
        EngineLog::Warning(std::string(TAG) +
                           "the device id file is missing or damaged; it is restored from the copy in the store");
    } else {
        loaded = {FreshId(), usedBefore ? Origin::NewAccount : Origin::FirstStart};
        if (usedBefore) {
            EngineLog::Warning(std::string(TAG) +
                               "neither copy of the device id survived: this install now has a new account on the "
                               "game server, and what this device kept of the old account is reset");
        }
        // The store is written before the file, so a new id has a second home if the folder
        // refuses the file; the next start then takes it from there as Restored.
        store.SetString(StoreKey, loaded.id);
        store.Save();
    }
    // Reached for a restored id as well as a new one, since in both cases the file held no valid
    // id.
    if (!Store(persistentDataFolder, loaded.id)) {
        EngineLog::Error(std::string(TAG) + "cannot store the device id in " + persistentDataFolder.string() +
                         (loaded.origin == Origin::Restored ? "; the copy in the store is used"
                                                            : "; it is kept in the store only"));
    }
    return loaded;
}

}  // namespace engine::InstallIdentity
