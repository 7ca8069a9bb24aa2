#pragma once
// MD5 digests of files and texts as hexadecimal texts.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ZendricCore {

class Md5Util {
public:
    Md5Util() = delete;

    // MD5 of the file's bytes as 32 lowercase hexadecimal digits. A missing or
    // unreadable file is logged as "[Md5Util]GetFileMD5 fail error: <reason>"
    // and gives nothing.
    static std::optional<std::string> GetFileMD5(const std::filesystem::path& path);
    // MD5 of the text's UTF-8 bytes as 32 uppercase hexadecimal digits; nothing
    // for the empty text.
    static std::optional<std::string> GetMD5(std::string_view text);
};

}  // namespace ZendricCore
