#pragma once
// The text cipher's application key and IV.

#include <optional>
#include <string>

namespace ZendricCore {

class AppStrings {
public:
    static const std::string& AesKey();
    static const std::string& AesIv();
    static void Set(std::string key, std::string iv);
    static void Reset();

private:
    static inline std::optional<std::string> key_;
    static inline std::optional<std::string> iv_;
};

}  // namespace ZendricCore
