#pragma once
// The registration of the game's configuration tables with ConfigMgr, each
// under its `VOName`, in the fixed order of ConfigTableNames; the load of each
// kind (the Local tables, then all the others) follows that order. ConfigMgr
// keeps the first model given for a name, so registering again adds nothing.
// Run once by the game's registry step, before the managers initialise.
// Main thread only.

#include <memory>
#include <span>

namespace ZendricCore {
class DataVOModel;
}

namespace ProjectApp::ConfigTableRegister {

struct TableEntry {
    const char* name;  // the table's VOName
    std::shared_ptr<ZendricCore::DataVOModel> (*model)();
};

// The model of an entry: the table's process-wide instance (the model's
// class must be complete where this is instantiated).
template <typename TModel>
std::shared_ptr<ZendricCore::DataVOModel> Model() {
    return TModel::InstancePtr();
}

// Registers each table's model under its VOName, in order.
void RegisterTables(std::span<const TableEntry> tables);

// The game's 24 tables.
std::span<const TableEntry> GameTables();

}  // namespace ProjectApp::ConfigTableRegister
