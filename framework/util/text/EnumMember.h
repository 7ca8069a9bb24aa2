#pragma once
// One member of an enumeration as its texts describe it: the value, the
// member's name and, when it has one, its description text.
//
// An enumeration takes part in EnumDescUtil by offering, in its own namespace,
// a function EnumMembers(E) that returns its members in declaration order:
//
//     enum class Reward { Coin, Gem };
//     constexpr EnumMember<Reward> kRewardMembers[] = {
//         {Reward::Coin, "Coin", "Gold coins"},
//         {Reward::Gem, "Gem"},
//     };
//     constexpr std::span<const EnumMember<Reward>> EnumMembers(Reward) { return kRewardMembers; }

#include <concepts>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace ZendricCore {

template <typename E>
    requires std::is_enum_v<E>
struct EnumMember {
    E value;
    std::string_view name;
    std::optional<std::string_view> description;  // nothing when the member carries none
};

template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumMembers(e) } -> std::convertible_to<std::span<const EnumMember<E>>>;
};

}  // namespace ZendricCore
