#pragma once
// Logs changes of the garbage collector's mode as info lines
// "[GCUtil]GCModeChanged: " and the mode's name.

namespace ZendricCore::GCUtil {

// Subscribes to the collector's mode notification; later calls do nothing.
void WatchModeChanges();

}  // namespace ZendricCore::GCUtil
