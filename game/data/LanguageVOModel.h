#pragma once
// The Language table: every text of the game in every language. A row's
// `key` is the English source text and each language has a column named by
// its code. Local table with string keys that also keeps each row as a map
// from column name to text, so the language lookup can read any column the
// file carries, including ones this build has no member for. Loads while
// the managers initialise, before anything is shown.
//
// GetText falls back from the asked language to English and then to the key
// itself, so a missing text shows its source text rather than nothing.

#include <memory>
#include <string>
#include <vector>

#include "framework/config/BaseVO.h"

namespace ProjectApp {

struct LanguageVO : ZendricCore::BaseVO {
    LanguageVO() = default;
    explicit LanguageVO(const std::shared_ptr<ZendricCore::DataVOModel>& model) : BaseVO(model) {}

    std::string en;
    std::string zh;
    std::string zh_CN;
    std::string es;
    std::string fr;
    std::string ja;
    std::string de;
    std::string ru;
    std::string pt;
    std::string in;
    std::string hi_IN;
    std::string vi;
    std::string tr;
    std::string ar;
    std::string pl;
    std::string th;
    std::string ko;
    std::string uk;
    std::string ro;
    std::string pt_BR;
    std::string fil;
    std::string ms;
    ZC_JSON_DERIVED_RECORD(LanguageVO, ZendricCore::BaseVO, en, zh, zh_CN, es, fr, ja, de, ru, pt, in, hi_IN,
                           vi, tr, ar, pl, th, ko, uk, ro, pt_BR, fil, ms);
};

struct LanguageVOField {
    static constexpr const char* id = "id";
    static constexpr const char* key = "key";
    static constexpr const char* en = "en";
    static constexpr const char* zh = "zh";
    static constexpr const char* zh_CN = "zh_CN";
    static constexpr const char* es = "es";
    static constexpr const char* fr = "fr";
    static constexpr const char* ja = "ja";
    static constexpr const char* de = "de";
    static constexpr const char* ru = "ru";
    static constexpr const char* pt = "pt";
    static constexpr const char* in = "in";
    static constexpr const char* hi_IN = "hi_IN";
    static constexpr const char* vi = "vi";
    static constexpr const char* tr = "tr";
    static constexpr const char* ar = "ar";
    static constexpr const char* pl = "pl";
    static constexpr const char* th = "th";
    static constexpr const char* ko = "ko";
    static constexpr const char* uk = "uk";
    static constexpr const char* ro = "ro";
    static constexpr const char* pt_BR = "pt_BR";
    static constexpr const char* fil = "fil";
    static constexpr const char* ms = "ms";
};

class LanguageVOModel : public ZendricCore::BaseVOModel<LanguageVOModel, LanguageVO> {
public:
    // The language whose column backs every other one.
    static constexpr const char* DefaultLanguage = LanguageVOField::en;

    std::string DescName() const override { return "通用配置表/本地配置表/D_多语言表_L(动态多语言).xlsx"; }
    std::string VOName() const override { return "Language"; }
    ZendricCore::ConfigIdentifyType IdentifyType() const override {
        return ZendricCore::ConfigIdentifyType::Local;
    }
    std::vector<std::string> HeadFields() const override {
        return {LanguageVOField::id,    LanguageVOField::key,   LanguageVOField::en,  LanguageVOField::zh,
                LanguageVOField::zh_CN, LanguageVOField::es,    LanguageVOField::fr,  LanguageVOField::ja,
                LanguageVOField::de,    LanguageVOField::ru,    LanguageVOField::pt,  LanguageVOField::in,
                LanguageVOField::hi_IN, LanguageVOField::vi,    LanguageVOField::tr,  LanguageVOField::ar,
                LanguageVOField::pl,    LanguageVOField::th,    LanguageVOField::ko,  LanguageVOField::uk,
                LanguageVOField::ro,    LanguageVOField::pt_BR, LanguageVOField::fil, LanguageVOField::ms};
    }
    bool HasStringKey() const override { return true; }
    bool IsFieldStringKeyDict() const override { return true; }

    // The text of the key in the language's column; else in the English
    // column; else the key itself. Only a missing row or cell falls back (a
    // cell present but empty is the text), and each miss logs the table's
    // lookup error line, so a key missing from the table logs twice.
    std::string GetText(const std::string& key, const std::string& language) const;
};

}  // namespace ProjectApp
