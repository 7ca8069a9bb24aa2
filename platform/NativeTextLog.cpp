#include "platform/NativeTextLog.h"

#include "framework/util/bytes/CodecText.h"
#include "framework/util/engineutil/PrefsUtil.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricPlugin::NativeTextLog {

std::string Masked(std::string_view text) {
    return ZendricCore::StringFormat("*** ({0} chars)", ZendricCore::CodecText::CharCount(text));
}

std::string Shown(std::string_view text) {
    // IsPersonalValue looks at the text alone, so it is safe on any thread.
    return ZendricCore::PrefsUtil::IsPersonalValue(text) ? Masked(text) : std::string(text);
}

}  // namespace ZendricPlugin::NativeTextLog
