#pragma once
// The kinds of build the client knows: the channel type of the build record
// and the build mode of the platform channel.

namespace ZendricCore {

enum class ChannelType { LocalDebug = 0, NetCheck = 1, NetRelease = 2 };
enum class BuildMode { Debug = 0, Release = 1 };

}  // namespace ZendricCore
