#pragma once
// How a text that came over the native bridge appears in the log. Callback
// texts may carry phone numbers, sign-in records, tokens and device ids; such
// texts are written as "*** (N chars)" (N counts characters), never in the
// clear. Any thread.

#include <string>
#include <string_view>

namespace ZendricPlugin::NativeTextLog {

// Always "*** (N chars)": for texts that are personal by their kind.
std::string Masked(std::string_view text);
// The text itself, or Masked when it looks personal whatever its kind: an
// e-mail address, a telephone number, a credential-like word or a JSON record
// with a member that names personal data.
std::string Shown(std::string_view text);

}  // namespace ZendricPlugin::NativeTextLog
