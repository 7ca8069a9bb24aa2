#pragma once
// The platform words that content folders may be named with. The folder the
// client reads its bundles from is named by PlatformInfo::GetPlatformName, not
// by these constants.

namespace ZendricCore::PlatformFolders {

inline constexpr const char* Base = "Base";
inline constexpr const char* Windows = "Windows";
inline constexpr const char* Android = "Android";
inline constexpr const char* IOS = "iOS";
inline constexpr const char* OSX = "OSX";

}  // namespace ZendricCore::PlatformFolders
