/*
 * Formats into one thread-local builder and hands out views of its storage, so a view taken
 * earlier shows whatever the next Format on that thread writes.
 */
#include "framework/util/text/ZeroAllocString.h"

#include "framework/util/text/FixedStringBuilder.h"

namespace ZendricCore::ZeroAllocString {

namespace {
FixedStringBuilder& Builder() {
    thread_local FixedStringBuilder builder(Capacity);
    return builder;
}
}  // namespace

std::string_view Format(std::string_view format, std::span<const FormatArg> args) {
    FixedStringBuilder& builder = Builder();
    // StorageText covers the whole storage, so without the blanks the tail of a longer earlier
    // result would show after a shorter one.
    builder.ClearWithSpaces();
    builder.AppendComposite(format, args);
    return builder.StorageText();
}

std::string_view Text() { return Builder().StorageText(); }
void Clear() { Builder().Clear(); }
void ClearWithSpaces() { Builder().ClearWithSpaces(); }

}  // namespace ZendricCore::ZeroAllocString
