#pragma once
// The names of the AppCommonVOStatic constants, as the AppCommon rows carry
// them in `staticKey` (AppCommonVOStaticKey::combo5 is "combo5"), and the
// names in table order. Expanded from the constants' own list, so a name
// cannot differ from its constant.

#include <array>

#include "game/data/AppCommonVOStatic.h"
#include "game/defs/NameTable.h"

namespace ProjectApp {

#define QX_APP_COMMON_KEY_(type, name, ...) static constexpr const char* name = #name;
#define QX_APP_COMMON_KEY_ENTRY_(type, name, ...) #name,

struct AppCommonVOStaticKey {
    AppCommonVOStaticKey() = delete;

    QX_APP_COMMON_CONSTANTS(QX_APP_COMMON_KEY_)
    static constexpr std::array names{QX_APP_COMMON_CONSTANTS(QX_APP_COMMON_KEY_ENTRY_)};
    static_assert(names.size() == 66, "the AppCommon table sets 66 constants");
    static_assert(NamesAreUnique(names), "each constant is named once");
};

#undef QX_APP_COMMON_KEY_
#undef QX_APP_COMMON_KEY_ENTRY_

}  // namespace ProjectApp
