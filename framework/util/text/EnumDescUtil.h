#pragma once
// The description texts of enumeration members and members by name, over the
// member table an enumeration offers (see EnumMember.h). Names are compared
// exactly (case-sensitive).

#include <optional>
#include <span>
#include <string_view>

#include "framework/util/text/EnumMember.h"

namespace ZendricCore::EnumDescUtil {

// The description of the member whose name is the value's name (the first
// member with that value); nothing when the value is no member or its member
// carries no description.
template <DescribedEnum E>
std::optional<std::string_view> GetDescription(E value) {
    for (const EnumMember<E>& m : std::span<const EnumMember<E>>(EnumMembers(value)))
        if (m.value == value) return m.description;
    return std::nullopt;
}

// The member of E with that name; nothing when E has no member of that name,
// so the caller sees the failure.
template <DescribedEnum E>
std::optional<E> Parse(std::string_view name) {
    for (const EnumMember<E>& m : std::span<const EnumMember<E>>(EnumMembers(E{})))
        if (m.name == name) return m.value;
    return std::nullopt;
}

}  // namespace ZendricCore::EnumDescUtil
