#pragma once
// The pictures the development peer names as its players' avatars and serves
// over its own ports at "/avatar/<n>.png", so that the client's picture
// download runs against real addresses: kCount small PNG files of one colour
// each, made when asked. Any other path under "/avatar/" (a number out of
// range, a query, another name) is not found.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ProjectTools::AvatarPictures {

inline constexpr std::string_view kPathPrefix = "/avatar/";
inline constexpr int kCount = 8;
inline constexpr int kSide = 16;

// Whether the request target asks for an avatar path.
bool IsAvatarTarget(std::string_view target);
// The address of the avatar that `key` picks (any number: the avatars are
// handed out in turn) under `base`, the peer's own "scheme://host:port";
// empty when there is no base.
std::string Address(std::string_view base, int64_t key);
// The PNG file of the target, or nothing when it names no avatar.
std::optional<std::string> Picture(std::string_view target);

}  // namespace ProjectTools::AvatarPictures
