#pragma once
// Runs a callback whose failure must not reach the caller: an exception it
// throws is logged as the error line "<where> failed: <reason>" and goes no
// further. Any thread may use it.
//
//   CallLogged("[ThreadMgr]RunMainThread action", action);

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ZendricCore {

namespace detail {
void LogCallFailure(std::string_view where, std::string_view reason);
}

// where: the writer's tag and the operation. Returns the failure's reason, or
// nothing when the callback completed.
template <typename F>
std::optional<std::string> CallLogged(std::string_view where, F&& fn) {
    std::string reason;
    try {
        std::forward<F>(fn)();
        return std::nullopt;
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
        reason = "unknown exception";
    }
    detail::LogCallFailure(where, reason);
    return reason;
}

}  // namespace ZendricCore
