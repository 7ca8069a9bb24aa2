/*
 * Supplies the key and IV from AppStrings to the overloads that take them explicitly, so callers
 * need not handle either.
 */
#include "framework/util/codec/AppKeyCipher.h"

#include "framework/core/AppStrings.h"

namespace ZendricCore::AesUtil {

std::optional<std::vector<uint8_t>> Encrypt(std::string_view text) {
    return Encrypt(text, AppStrings::AesKey(), AppStrings::AesIv());
}

std::optional<std::string> Decrypt(std::span<const uint8_t> data) {
    return Decrypt(data, AppStrings::AesKey(), AppStrings::AesIv());
}

}  // namespace ZendricCore::AesUtil
