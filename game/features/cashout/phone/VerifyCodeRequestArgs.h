#pragma once
// One country of the phone-number screens: its calling code (digits without
// the "+"), its two-letter ISO code in capitals and its English name (UTF-8).
// A plain value.

#include <string>

namespace ProjectApp {

struct VerifyCodeRequestArgs {
    std::string dialCode;
    std::string isoCode;
    std::string name;

    friend bool operator==(const VerifyCodeRequestArgs&, const VerifyCodeRequestArgs&) = default;
};

}  // namespace ProjectApp
