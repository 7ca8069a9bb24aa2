#pragma once
// Chooses the language of the game's texts and looks texts up in the Language
// table (LanguageVOModel): one row per text, found by its `key`, the columns
// "id", "key" and "keyDesc", and one further column per language, named by
// its code.
//
// The choice runs each time the local tables have been parsed
// (AppMsg::LocalConfigParsed): with the multi-language switch off the
// language is the fixed one; otherwise the supported languages become the
// table's language columns in column order and the language is the one the
// device locale matches (LanguageUtil), else the default. Until the first
// choice, lookups use the default language.
//
// A lookup falls back from the current language to the default language and
// then to the key (or the given fallback text); only a missing text falls
// back, a present empty text is the answer. Each miss logs the table's lookup
// error line.
//
// Init binds the registered "LoginModel" (none: empty); the choice reads
// nothing from it. Registered as "LanguageCtrl". Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Callback.h"
#include "framework/dispatch/Payload.h"
#include "framework/module/ModuleBases.h"

namespace ProjectApp {

class LoginModel;

class LanguageCtrl : public ZendricCore::BaseCtrl {
public:
    static constexpr const char* kCtrlName = "LanguageCtrl";

    LanguageCtrl();
    ~LanguageCtrl() override;

    // The controller while it is initialised, else null.
    static LanguageCtrl* Instance() { return instance_; }

    // The key's text in the current language, else in the default language, else the key.
    std::string GetText(const std::string& key) const;
    // With the multi-language switch off, the fallback without a lookup;
    // otherwise as GetText(key) with the fallback in place of the key.
    std::string GetText(const std::string& key, const std::string& fallback) const;

    // The current language code; none until the first choice ran.
    const std::optional<std::string>& GetLanguage() const { return language_; }
    void SetLanguage(const std::string& code) { language_ = code; }
    const std::vector<std::string>& GetLanguageList() const { return languages_; }
    void SetLanguageList(std::vector<std::string> languages) { languages_ = std::move(languages); }
    bool IsMultiLanguage() const;

    // The language choice (also run by AppMsg::LocalConfigParsed).
    void SelectLanguage();

    const std::weak_ptr<LoginModel>& loginModel() const { return loginModel_; }

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    void OnLocalConfigParsed(const ZendricCore::Payload& payload);
    // The text of the key in the current, then the default language; none when both miss.
    std::optional<std::string> Lookup(const std::string& key) const;

    static inline LanguageCtrl* instance_ = nullptr;
    const std::vector<std::string> nonLanguageColumns_{"id", "key", "keyDesc"};
    std::optional<std::string> language_;
    std::vector<std::string> languages_;
    std::weak_ptr<LoginModel> loginModel_;
    ZendricCore::Action<const ZendricCore::Payload&> configParsedListener_;
};

}  // namespace ProjectApp
