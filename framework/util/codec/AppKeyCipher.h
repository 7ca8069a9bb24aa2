#pragma once
// The text cipher under the application's key and IV (AppStrings): the forms
// the frame and file codec use. They add to AesUtil, so callers write
// AesUtil::Encrypt(text) and AesUtil::Decrypt(bytes).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/crypto/AesUtil.h"

namespace ZendricCore::AesUtil {

std::optional<std::vector<uint8_t>> Encrypt(std::string_view text);
std::optional<std::string> Decrypt(std::span<const uint8_t> data);

}  // namespace ZendricCore::AesUtil
