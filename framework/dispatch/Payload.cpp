/*
 * Logs a payload type mismatch with readable C++ type names in place of mangled ones.
 */
#include "framework/dispatch/Payload.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/core/LogUtil.h"

namespace ZendricCore::detail {

namespace {
std::string Demangled(const std::type_info& t) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as deleter; if it fails, the
    // mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && out ? out.get() : t.name();
}
}  // namespace

void LogPayloadMismatch(std::string_view reader, const std::type_info& stored, const std::type_info& wanted) {
    LogUtil::LogErrorFormat("[{0}]Error: the payload holds {1}, not {2}", reader, Demangled(stored), Demangled(wanted));
}

}  // namespace ZendricCore::detail
