#pragma once
// The game's configuration tables by name (`VOName`, the member of the table
// in a configuration file), in registration order. QX_CONFIG_TABLE_NAMES is
// the one list of the tables: this table and ConfigTableRegister's entries
// are both expanded from it, each name pairing with the model class
// <name>VOModel, so a name and its registration cannot drift apart.

#include "game/defs/NameTable.h"

namespace ProjectApp {

// clang-format off
#define QX_CONFIG_TABLE_NAMES(NAME) \
    NAME(AppCommon, "AppCommon") \
    NAME(AppLocal, "AppLocal") \
    NAME(CardLocal, "CardLocal") \
    NAME(CharacterCard, "CharacterCard") \
    NAME(CheckIn, "CheckIn") \
    NAME(Combo, "Combo") \
    NAME(Combo_test, "Combo_test") \
    NAME(Combo_test_easy, "Combo_test_easy") \
    NAME(DailyTask, "DailyTask") \
    NAME(GPCard, "GPCard") \
    NAME(ItemCommonData, "ItemCommonData") \
    NAME(ItemGetData, "ItemGetData") \
    NAME(Language, "Language") \
    NAME(KVGpCardConst, "KVGpCardConst") \
    NAME(KVGpCard, "KVGpCard") \
    NAME(ModuleControl, "ModuleControl") \
    NAME(NewSigns, "NewSigns") \
    NAME(PpCardSort, "PpCardSort") \
    NAME(PpCard, "PpCard") \
    NAME(PropRedeem, "PropRedeem") \
    NAME(Redeem, "Redeem") \
    NAME(RewardsMax, "RewardsMax") \
    NAME(ShareConfig, "ShareConfig") \
    NAME(Task, "Task")
// clang-format on

struct ConfigTableNames {
    QX_NAME_TABLE(QX_CONFIG_TABLE_NAMES)
    QX_NAME_TABLE_SELF_NAMED(QX_CONFIG_TABLE_NAMES)
    static_assert(NamesAreUnique(names), "a table is registered once");
};

}  // namespace ProjectApp
