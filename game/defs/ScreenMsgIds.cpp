/*
 * Linear lookups over the screens table, by exact controller name or by heard id, both returning
 * pointers into that table.
 */
#include "game/defs/ScreenMsgIds.h"

#include <string>

#include "framework/core/LogUtil.h"

namespace ProjectApp::ScreenMsgIds {

const ScreenMsgs* Find(std::string_view ctrlName) {
    for (const ScreenMsgs& screen : screens) {
        if (ctrlName == screen.ctrlName) return &screen;
    }
    ZendricCore::LogUtil::LogError("[ScreenMsgIds]Find Error: no screen controller named " +
                                   std::string(ctrlName));
    return nullptr;
}

const ScreenMsgs* HeardBy(uint32_t id) {
    for (const ScreenMsgs& screen : screens) {
        if (screen.Hears(id)) return &screen;
    }
    // Unlike in Find, a miss here is an ordinary answer and logs nothing.
    return nullptr;
}

}  // namespace ProjectApp::ScreenMsgIds
