#pragma once
// SHA-256 digests of byte blocks and files as 64 lower-case hexadecimal
// digits: the form content lists give their files' hashes in.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ZendricCore {

class Sha256Util {
public:
    Sha256Util() = delete;

    static std::string OfBytes(std::span<const unsigned char> data);
    static std::string OfText(std::string_view text);
    // Read in chunks, so any size works. A missing or unreadable file is logged
    // as "[Sha256Util]" with the reason and gives nothing.
    static std::optional<std::string> OfFile(const std::filesystem::path& path);
};

}  // namespace ZendricCore
