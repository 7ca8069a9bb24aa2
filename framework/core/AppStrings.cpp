#include "framework/core/AppStrings.h"

#include "framework/core/AppConst.h"

namespace ZendricCore {

const std::string& AppStrings::AesKey() {
    if (!key_) key_ = AppConst::AesKey;
    return *key_;
}

const std::string& AppStrings::AesIv() {
    if (!iv_) iv_ = AppConst::AesIv;
    return *iv_;
}

void AppStrings::Set(std::string key, std::string iv) {
    key_ = std::move(key);
    iv_ = std::move(iv);
}

void AppStrings::Reset() {
    key_.reset();
    iv_.reset();
}

}  // namespace ZendricCore
