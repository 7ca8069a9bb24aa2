#include "framework/util/text/FixedStringBuilder.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "framework/util/text/FormatPlaceholder.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

namespace {

// Decimals a floating-point value gets from a plain "{N}".
constexpr int kPlainFloatDecimals = 5;

}  // namespace

FixedStringBuilder::FixedStringBuilder(size_t capacity)
    : storage_(std::make_unique<char[]>(capacity)), capacity_(capacity) {
    std::fill_n(storage_.get(), capacity_, FillChar);
}

FixedStringBuilder::FixedStringBuilder(FixedStringBuilder&& other) noexcept
    : storage_(std::move(other.storage_)),
      capacity_(std::exchange(other.capacity_, 0)),
      length_(std::exchange(other.length_, 0)) {}

FixedStringBuilder& FixedStringBuilder::operator=(FixedStringBuilder&& other) noexcept {
    storage_ = std::move(other.storage_);
    capacity_ = std::exchange(other.capacity_, 0);
    length_ = std::exchange(other.length_, 0);
    return *this;
}

void FixedStringBuilder::ClearWithSpaces() {
    std::fill_n(storage_.get(), capacity_, FillChar);
    length_ = 0;
}

bool FixedStringBuilder::Append(std::string_view piece) {
    const size_t room = capacity_ - length_;
    const size_t taken = std::min(room, piece.size());
    if (taken > 0) std::memcpy(storage_.get() + length_, piece.data(), taken);
    length_ += taken;
    return taken == piece.size();
}

bool FixedStringBuilder::AppendFormat(std::string_view format, std::span<const FormatArg> args) {
    size_t literalStart = 0;
    auto flush = [&](size_t end) { return Append(format.substr(literalStart, end - literalStart)); };
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '{') continue;
        if (i + 1 < format.size() && format[i + 1] == '{') {
            if (!flush(i + 1)) return false;
            literalStart = i + 2;
            ++i;
            continue;
        }
        const auto p = FormatPlaceholder::Read(format, i);
        if (!p || p->index >= args.size()) continue;
        const FormatArg& arg = args[p->index];
        std::optional<int> decimals;
        if (!p->itemFormat.empty()) {
            const auto pattern = FormatPlaceholder::ReadZeroPattern(p->itemFormat);
            if (!pattern) continue;
            decimals = pattern->decimals;
        } else if (arg.kind() == FormatArg::Kind::Double || arg.kind() == FormatArg::Kind::Float) {
            decimals = kPlainFloatDecimals;
        }
        if (!flush(i)) return false;
        const bool whole = decimals && arg.IsNumber() ? arg.WriteFixed(*this, 1, *decimals) : arg.WriteText(*this);
        if (!whole) return false;
        i += p->length - 1;
        literalStart = i + 1;
    }
    return flush(format.size());
}

bool FixedStringBuilder::AppendComposite(std::string_view format, std::span<const FormatArg> args) {
    return detail::FormatComposite(*this, format, args);
}

}  // namespace ZendricCore
