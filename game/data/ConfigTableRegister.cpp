/*
 * Expands the table name list into a compile-time array that pairs each name with a function
 * returning that table's shared model. The array holds function addresses only, so no model is
 * requested until RegisterTables walks the span it is given.
 */
#include "game/data/ConfigTableRegister.h"

#include <array>
#include <string>
#include <utility>

#include "framework/config/ConfigMgr.h"
#include "game/data/AppCommonVOModel.h"
#include "game/data/AppLocalVOModel.h"
#include "game/data/CardLocalVOModel.h"
#include "game/data/CharacterCardVOModel.h"
#include "game/data/CheckInVOModel.h"
#include "game/data/ComboVOModel.h"
#include "game/data/Combo_testVOModel.h"
#include "game/data/Combo_test_easyVOModel.h"
#include "game/data/ConfigTableNames.h"
#include "game/data/DailyTaskVOModel.h"
#include "game/data/GPCardVOModel.h"
#include "game/data/ItemCommonDataVOModel.h"
#include "game/data/ItemGetDataVOModel.h"
#include "game/data/KVGpCardConstVOModel.h"
#include "game/data/KVGpCardVOModel.h"
#include "game/data/LanguageVOModel.h"
#include "game/data/ModuleControlVOModel.h"
#include "game/data/NewSignsVOModel.h"
#include "game/data/PpCardSortVOModel.h"
#include "game/data/PpCardVOModel.h"
#include "game/data/PropRedeemVOModel.h"
#include "game/data/RedeemVOModel.h"
#include "game/data/RewardsMaxVOModel.h"
#include "game/data/ShareConfigVOModel.h"
#include "game/data/TaskVOModel.h"

namespace ProjectApp::ConfigTableRegister {

namespace {

// Token pasting forms the class name: the Combo entry becomes TableEntry{ConfigTableNames::Combo,
// &Model<ComboVOModel>}. A name added to the list therefore compiles only once its model header is
// included above.
#define QX_TABLE_ENTRY_(table, text) TableEntry{ConfigTableNames::table, &Model<table##VOModel>},
constexpr std::array<TableEntry, ConfigTableNames::count> kTables{QX_CONFIG_TABLE_NAMES(QX_TABLE_ENTRY_)};
#undef QX_TABLE_ENTRY_

}  // namespace

void RegisterTables(std::span<const TableEntry> tables) {
    ZendricCore::ConfigMgr& configs = ZendricCore::ConfigMgr::Instance();
    for (const TableEntry& e : tables) {
        std::shared_ptr<ZendricCore::DataVOModel> model = e.model();
        // The name is read before the hand-over because argument evaluation order is unspecified:
        // beside std::move(model), VOName() could be called through a pointer already emptied.
        const std::string name = model->VOName();
        configs.RegisterConfig(name, std::move(model));
    }
}

std::span<const TableEntry> GameTables() { return kTables; }

}  // namespace ProjectApp::ConfigTableRegister
