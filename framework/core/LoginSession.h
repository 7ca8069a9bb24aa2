#pragma once
// The account the client is logged in with. The login road sets it (through
// LaunchFlow); models read it to key their saved records per account.

#include <optional>
#include <string>

namespace ZendricCore {

struct LoginAccount {
    std::string uid;
};

class LoginSession {
public:
    // Nothing until an account has logged in.
    static const LoginAccount* Account() { return account_ ? &*account_ : nullptr; }
    static void SetAccount(LoginAccount account) { account_ = std::move(account); }
    static void Reset() { account_.reset(); }

private:
    static inline std::optional<LoginAccount> account_;
};

}  // namespace ZendricCore
