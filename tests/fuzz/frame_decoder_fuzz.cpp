// Fuzz target of the server frame decoder. Any input must come back as either
// nothing (with a logged error) or well-formed UTF-8 text that obeys the
// frame's own lengths, and decoding must not depend on what earlier frames left
// in the shared LZ4 buffer. A broken rule stops the run with a trap so that the
// fuzzer records the input.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/log/Log.h"
#include "framework/core/AppSetting.h"
#include "framework/core/AppStrings.h"
#include "framework/util/bytes/CodecText.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/json/JsonValue.h"

using namespace ZendricCore;

namespace {

// A frame whose block fills the whole shared buffer with bytes no other frame
// produces; decoded between two decodes of the same input to expose stale reads.
const std::vector<uint8_t>& PoisonFrame() {
    static const std::vector<uint8_t> frame =
        JsonEncryptUtil::BuildLz4Frame(std::string(static_cast<size_t>(Lz4Util::kBufferSize), '\x7f'))
            .value();
    return frame;
}

bool HasReplacement(const std::string& text) {
    return text.find("\xef\xbf\xbd") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::EngineLog::SetEchoToStderr(false);
    AppStrings::Set("fuzz-key-0123456", "fuzz-iv-76543210");
    AppSetting::PackageId = "com.quorlantix.merge";
    PoisonFrame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> frame(data, size);
    const std::optional<std::string> text = JsonEncryptUtil::DecodeBinaryFrame(frame);
    if (!text) return 0;
    if (size == 0 || !CodecText::IsValidUtf8(*text)) __builtin_trap();

    const uint8_t kind = data[0];
    if (kind == JsonEncryptUtil::kLz4Kind) {
        const uint32_t length = uint32_t{data[1]} | (uint32_t{data[2]} << 8) | (uint32_t{data[3]} << 16) |
                                (uint32_t{data[4]} << 24);
        if (length == 0 || length > static_cast<uint32_t>(Lz4Util::kBufferSize)) __builtin_trap();
        // Without replaced sequences the text is exactly the stated bytes.
        if (!HasReplacement(*text) && text->size() != length) __builtin_trap();
        if (!JsonEncryptUtil::DecodeBinaryFrame(PoisonFrame())) __builtin_trap();
        if (JsonEncryptUtil::DecodeBinaryFrame(frame) != text) __builtin_trap();
    } else if (kind != JsonEncryptUtil::kPlainKind) {
        if (size < 1u + kind || (size - 1u - kind) % 16 != 0) __builtin_trap();
    }
    // The receiver parses what it gets.
    (void)JsonValue::Parse(*text);
    return 0;
}
