/*
 * Keeps the current language code and resolves text keys against the Language table. The
 * parsed-tables message leads to SelectLanguage, which sets language_; both GetText forms then
 * read it through Lookup and differ in what they return on a miss. The table is fetched anew on
 * each call, so no pointer into it is held between calls.
 */
#include "game/net/LanguageCtrl.h"

#include <algorithm>

#include "framework/core/AppSetting.h"
#include "framework/core/LogUtil.h"
#include "framework/dispatch/AppMsg.h"
#include "framework/dispatch/Dispatchers.h"
#include "framework/module/ModuleMgr.h"
#include "framework/util/device/LanguageUtil.h"
#include "game/data/LanguageVOModel.h"
#include "game/net/LoginModel.h"

namespace ProjectApp {

using ZendricCore::AppSetting;

LanguageCtrl::LanguageCtrl() : configParsedListener_(this, &LanguageCtrl::OnLocalConfigParsed) {}

// A controller dropped without its dispose (the registry let go at the end of
// the process) must not leave its instance behind for the texts' readers.
LanguageCtrl::~LanguageCtrl() {
    // Only the controller's own entry is cleared: if another one has since registered itself in
    // OnInit, its pointer must survive this destructor.
    if (instance_ == this) instance_ = nullptr;
}

void LanguageCtrl::OnInit() {
    instance_ = this;
    loginModel_ = ZendricCore::ModuleMgr::Instance().GetModel<LoginModel>(LoginModel::kModelName);
}

void LanguageCtrl::OnDispose() {
    if (instance_ == this) instance_ = nullptr;
    loginModel_.reset();
}

void LanguageCtrl::AddListener() {
    ZendricCore::AppDispatcher::Instance().AddListener(ZendricCore::AppMsg::LocalConfigParsed,
                                                       configParsedListener_);
}

void LanguageCtrl::RemoveListener() {
    ZendricCore::AppDispatcher::Instance().RemoveListener(ZendricCore::AppMsg::LocalConfigParsed,
                                                          configParsedListener_);
}

void LanguageCtrl::OnLocalConfigParsed(const ZendricCore::Payload&) {
    SelectLanguage();
}

bool LanguageCtrl::IsMultiLanguage() const {
    return AppSetting::IsMultiLanguage;
}

void LanguageCtrl::SelectLanguage() {
    if (!IsMultiLanguage()) {
        // On this road languages_ keeps whatever it held before.
        language_ = AppSetting::CurrentLanguage;
        return;
    }
    languages_.clear();
    const LanguageVOModel& table = LanguageVOModel::Instance();
    const std::vector<std::string>& columns = table.GetFieldList();
    // Without columns the list stays empty and language_ keeps its earlier value, so a choice
    // already made survives.
    if (columns.empty()) return;
    for (const std::string& column : columns) {
        // Columns "id", "key", "keyDesc", "vi", "th" leave "vi", "th". Any new column that is not
        // a language must join nonLanguageColumns_, or it would be offered as one.
        if (std::find(nonLanguageColumns_.begin(), nonLanguageColumns_.end(), column) ==
            nonLanguageColumns_.end()) {
            languages_.push_back(column);
        }
    }
    language_ = ZendricCore::LanguageUtil::GetLanguage(languages_);
    ZendricCore::LogUtil::LogFormat("[LanguageCtrl]Language: {0}", *language_);
}

std::optional<std::string> LanguageCtrl::Lookup(const std::string& key) const {
    const LanguageVOModel& table = LanguageVOModel::Instance();
    // A null pointer means a miss. The text is copied into the result, so callers hold nothing
    // that belongs to the table.
    if (const std::string* text =
            table.GetValueByFieldKey(key, language_.value_or(AppSetting::DefaultLanguage))) {
        return *text;
    }
    if (const std::string* text = table.GetValueByFieldKey(key, AppSetting::DefaultLanguage)) return *text;
    return std::nullopt;
}

std::string LanguageCtrl::GetText(const std::string& key) const {
    return Lookup(key).value_or(key);
}

std::string LanguageCtrl::GetText(const std::string& key, const std::string& fallback) const {
    // The form without a fallback has no such check: with the switch off it still looks the key
    // up.
    if (!IsMultiLanguage()) return fallback;
    return Lookup(key).value_or(fallback);
}

}  // namespace ProjectApp
