#pragma once
// The currencies whose spending is reported as app events. A member's name is
// the reported content type ("fb_content_type"), so names and numbers stay.

#include <cstdint>

namespace ProjectApp {

enum class CurrencyType : int32_t {
    Coin = 0,
    Credit = 1,
};

constexpr const char* CurrencyTypeName(CurrencyType type) {
    return type == CurrencyType::Credit ? "Credit" : "Coin";
}

}  // namespace ProjectApp
