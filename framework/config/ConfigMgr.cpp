/*
 * Keeps the registered configuration tables by name and parses them in two groups, local and
 * client. Starting a group collects its tables and calls Init on them one after another; each
 * table reports back through the parsed or failed callbacks, which count towards the group's end.
 * When every table has reported success, the group releases its files and dispatches its message.
 * One failure ends the group without that message. Tables must be registered before their group
 * starts, because the list is built at that moment.
 */
#include "framework/config/ConfigMgr.h"

#include <typeinfo>

#include "framework/core/AppSetting.h"
#include "framework/assets/JsonConfigParser.h"
#include "framework/core/LogUtil.h"
#include "framework/module/ModuleMgr.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"

namespace ZendricCore {

void ConfigMgr::RegisterConfig(const std::string& name, std::shared_ptr<IVOModel> model) {
    // The first registration of a name wins; a null model or a repeated name is dropped without a
    // log line.
    if (!model || configDict_.Find(name)) return;
    configDict_.Set(name, std::move(model));
}

std::shared_ptr<IVOModel> ConfigMgr::GetConfig(const std::string& name) const {
    const auto* found = configDict_.Find(name);
    return found ? *found : nullptr;
}

void ConfigMgr::Init() {
    BaseMgr::Init();
    ParseLocalConfigs();
    if (AppSetting::ParseClientConfigAtInit) ParseClientConfigs();
}

void ConfigMgr::ParseLocalConfigs() {
    if (!StartGroup(local_, "Local")) return;
    for (const auto& [name, model] : configDict_.entries()) {
        if (model->GetIdentifyType() == ConfigIdentifyType::Local) local_.list.push_back(model);
    }
    LogUtil::LogFormat("[ConfigMgr]Local Config Total Count:{0}", local_.list.size());
    // With no tables nobody would ever report, so the group has to be ended here or its message
    // would never be sent.
    if (local_.list.empty()) {
        EndLocalGroup();
        return;
    }
    InitGroup(local_);
}

void ConfigMgr::ParseClientConfigs() {
    if (!StartGroup(client_, "Client")) return;
    for (const auto& [name, model] : configDict_.entries()) {
        // Every kind other than Local lands here, so a table belongs to exactly one of the two
        // groups.
        if (model->GetIdentifyType() != ConfigIdentifyType::Local) client_.list.push_back(model);
    }
    LogUtil::LogFormat("[ConfigMgr]ClientConfigInternalVersion: {0} | ClientConfigServerVersion: {1}",
                       AppSetting::ClientConfigVersion, AppSetting::ClientConfigServerVersion);
    LogUtil::LogFormat("[ConfigMgr]Client Config Total Count:{0}", client_.list.size());
    if (client_.list.empty()) {
        EndClientGroup();
        return;
    }
    InitGroup(client_);
}

// Refusing a loading or parsed group prevents double parsing. The reset empties the list, so a
// retry does not collect the same tables twice.
bool ConfigMgr::StartGroup(Group& group, const char* kind) {
    if (group.state == ConfigGroupState::Loading || group.state == ConfigGroupState::Parsed) {
        LogUtil::LogWarningFormat("[ConfigMgr]{0} configs were started already", kind);
        return false;
    }
    // A group that failed starts again from its first table (the start-up retries
    // after the player's reconnect).
    group = Group{};
    group.started = true;
    group.state = ConfigGroupState::Loading;
    return true;
}

void ConfigMgr::InitGroup(Group& group) {
    const bool logNames = &group == &client_;
    // A copy: a table's report may end the group and a listener may dispose us.
    const auto list = group.list;
    for (const auto& model : list) {
        if (group.state != ConfigGroupState::Loading) break;  // a failed table stops the group
        if (logNames) {
            const IVOModel& table = *model;
            LogUtil::LogFormat("[ConfigMgr]model.name:{0}", detail::PlainClassName(typeid(table)));
        }
        // BaseVOModel parses inside Init and reports before it returns, so the state checked at
        // the top of the loop already reflects this table.
        model->Init();
    }
}

bool ConfigMgr::Accepts(const Group& group, const char* kind) {
    if (group.state == ConfigGroupState::Loading) return true;
    LogUtil::LogWarningFormat("[ConfigMgr]{0} config reported outside its loading group", kind);
    return false;
}

void ConfigMgr::OnLocalConfigParsed() {
    if (!Accepts(local_, "Local")) return;
    // With three tables, the third success makes 3 == 3 and ends the group from inside that
    // table's Init.
    if (++local_.parsedCount == static_cast<int>(local_.list.size())) EndLocalGroup();
}

void ConfigMgr::OnClientConfigParsed() {
    if (!Accepts(client_, "Client")) return;
    if (++client_.parsedCount == static_cast<int>(client_.list.size())) EndClientGroup();
}

void ConfigMgr::OnLocalConfigFailed(const std::string& tableName) {
    if (!Accepts(local_, "Local")) return;
    FailGroup(local_, true, tableName);
}

void ConfigMgr::OnClientConfigFailed(const std::string& tableName) {
    if (!Accepts(client_, "Client")) return;
    FailGroup(client_, false, tableName);
}

void ConfigMgr::EndLocalGroup() {
    for (const auto& model : local_.list) model->ReleaseConfigAsset();
    JsonConfigParser::ReleaseLocalConfig();
    LogUtil::Log("[ConfigMgr]Local Config Parse End");
    // Set before the dispatch, so a listener that asks for this group again is refused instead of
    // restarting it.
    local_.state = ConfigGroupState::Parsed;
    AppDispatcher::Instance().Dispatch(AppMsg::LocalConfigParsed, Payload{});
}

void ConfigMgr::EndClientGroup() {
    for (const auto& model : client_.list) model->ReleaseConfigAsset();
    JsonConfigParser::ReleaseClientConfig();
    LogUtil::Log("[ConfigMgr]Client Config Parse End");
    client_.state = ConfigGroupState::Parsed;
    // Modules read their data before the message goes out, so listeners run after that step.
    ModuleMgr::Instance().AllModuleReadData();
    AppDispatcher::Instance().Dispatch(AppMsg::ClientConfigParsed, Payload{});
}

void ConfigMgr::FailGroup(Group& group, bool isLocal, const std::string& tableName) {
    // Leaving Loading is what stops the loop in InitGroup and makes Accepts reject later reports.
    group.state = ConfigGroupState::Failed;
    group.failedTable = tableName;
    for (const auto& model : group.list) model->ReleaseConfigAsset();
    if (isLocal) {
        JsonConfigParser::ReleaseLocalConfig();
    } else {
        JsonConfigParser::ReleaseClientConfig();
    }
    // The failed table is not counted: if the second of five fails, this logs 1/5.
    LogUtil::LogErrorFormat("[ConfigMgr]{0} Config Parse Failed at {1}, Parsed Count: {2}/{3}",
                            isLocal ? "Local" : "Client", tableName, group.parsedCount, group.list.size());
}

void ConfigMgr::Dispose() {
    BaseMgr::Dispose();
    for (const auto& model : configDict_.Values()) model->Dispose();
    configDict_.Clear();
    // The groups share ownership of the models, so their lists must be emptied too for the manager
    // to let go of them.
    local_.list.clear();
    client_.list.clear();
}

}  // namespace ZendricCore
