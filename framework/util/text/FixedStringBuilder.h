#pragma once
// A string builder whose storage is allocated once, at construction, and never
// grows: appending writes into that storage and a text that does not fit is
// cut at the capacity (the append reports it). The whole storage can be read
// as a text that always shows the builder's current characters, so a caller
// can keep one view and read every later result through it without a copy.
//
// The garbage-free format routine (AppendFormat) understands "{N}" (argument
// N written plainly; a floating-point value with 5 decimals), "{N:0.00}"
// (as many decimals as there are zeros after the point) and "{{" (one opening
// brace); anything else is written as it stands. AppendComposite writes the
// platform's composite formatting instead (the rules of StringFormat).
//
// Not thread-safe; one owner at a time.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/util/text/FormatArg.h"
#include "framework/util/text/TextSink.h"

namespace ZendricCore {

class FixedStringBuilder final : public TextSink {
public:
    static constexpr char FillChar = ' ';

    // The storage starts filled with FillChar.
    explicit FixedStringBuilder(size_t capacity);
    // A moved-from builder is empty with capacity 0.
    FixedStringBuilder(FixedStringBuilder&& other) noexcept;
    FixedStringBuilder& operator=(FixedStringBuilder&& other) noexcept;

    size_t Capacity() const { return capacity_; }
    size_t Length() const { return length_; }
    // The characters appended since the last clear.
    std::string_view View() const { return {storage_.get(), length_}; }
    std::string ToString() const { return std::string(View()); }
    // The whole storage, Capacity() characters: the content, then whatever the
    // spare positions hold. Stays valid, and current, for the builder's life.
    std::string_view StorageText() const { return {storage_.get(), capacity_}; }

    // Length 0; the storage keeps its characters.
    void Clear() { length_ = 0; }
    // Length 0 and every storage position FillChar, so a storage view shows
    // only the next content followed by blanks.
    void ClearWithSpaces();

    // Keeps what fits; false when the piece was cut.
    bool Append(std::string_view piece) override;
    // The garbage-free format routine; false when the result was cut.
    bool AppendFormat(std::string_view format, std::span<const FormatArg> args);
    // Composite formatting as StringFormat writes it; false when cut.
    bool AppendComposite(std::string_view format, std::span<const FormatArg> args);

private:
    std::unique_ptr<char[]> storage_;
    size_t capacity_;
    size_t length_ = 0;
};

}  // namespace ZendricCore
