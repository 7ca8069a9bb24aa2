#include "game/data/TaskVOModel.h"

#include <exception>
#include <unordered_set>

#include "framework/core/LogUtil.h"
#include "framework/util/text/StringFormat.h"
#include "game/data/LanguageVOModel.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

int TaskVO::GetRecord(const TaskRecordSource& record) const {
    try {
        if (taskKey == LandingAccountKey) return record.HasEmail() ? 1 : 0;
        if (taskKey == BindingPhoneKey) return record.HasMobile() ? 1 : 0;
        return record.Counter(Kind(), taskKey).value_or(0);
    } catch (const std::exception& e) {
        LogUtil::LogErrorFormat("[TaskVO]GetRecord {0} failed: {1}", taskKey, e.what());
        return 0;
    }
}

bool TaskVO::IsClaim(const TaskRecordSource& record) const {
    try {
        return record.HasClaim(Kind(), taskKey, std::to_string(value));
    } catch (const std::exception& e) {
        LogUtil::LogErrorFormat("[TaskVO]IsClaim {0} failed: {1}", taskKey, e.what());
        return false;
    }
}

std::string TaskVO::GetName() const {
    LogUtil::LogFormat("[TaskVO]GetName: {0}", taskKey);
    const std::string* title =
        LanguageVOModel::Instance().GetValueByFieldKey(taskKey, LanguageVOModel::DefaultLanguage);
    return ZendricCore::StringFormat(title ? *title : taskKey, value);
}

std::vector<TaskVOModel::VOPtr> TaskVOModel::VisibleTasks(TaskKind kind,
                                                          const TaskRecordSource& record) const {
    std::vector<VOPtr> shown;
    std::unordered_set<std::string> shownKeys;
    for (const VOPtr& task : GetVOList()) {
        if (task->Kind() != kind || shownKeys.contains(task->taskKey)) continue;
        if (task->joinId != 0 && task->IsClaim(record)) continue;
        shownKeys.insert(task->taskKey);
        shown.push_back(task);
    }
    return shown;
}

}  // namespace ProjectApp
