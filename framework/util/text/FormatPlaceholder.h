#pragma once
// One "{N}" or "{N:format}" placeholder of a format text. The index is decimal
// digits only (no sign, no blanks); the item format is everything between ":"
// and the next "}". Anything else starting with "{" is not a placeholder, and
// the formatters write it as it stands.

#include <cstddef>
#include <optional>
#include <string_view>

namespace ZendricCore {

struct FormatPlaceholder {
    size_t index = 0;
    std::string_view itemFormat;  // empty for "{N}"
    size_t length = 0;      // characters of the placeholder, braces included

    // The placeholder whose "{" is at `at`, or nothing.
    static std::optional<FormatPlaceholder> Read(std::string_view format, size_t at);

    // A number layout written with zeros: "0", "00", "0.00", ".00".
    struct ZeroPattern {
        int minDigits = 1;  // the zeros before the point
        int decimals = 0;   // the zeros after it
    };
    // The zero pattern of an item format; nothing for any other item format.
    static std::optional<ZeroPattern> ReadZeroPattern(std::string_view itemFormat);
};

}  // namespace ZendricCore
