/*
 * Overwrites the static constants in place from the table's rows, then checks the two that have
 * value rules and puts their earlier values back if they fail. Apply looks up the text for one
 * constant, and the constant's type selects the Convert overload that parses it. The daily limit
 * getters read the arrays on each call, so they follow the latest load.
 */
#include "game/data/AppCommonVOStatic.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/LogUtil.h"
#include "framework/util/json/JsonUtil.h"
#include "framework/util/json/JsonValue.h"
#include "framework/util/text/ConvertUtil.h"
#include "game/data/AppCommonVOModel.h"
#include "game/data/AppCommonVOStaticKey.h"

namespace ProjectApp {

using ZendricCore::ConvertUtil::ToFloat;
using ZendricCore::ConvertUtil::ToInt;
using ZendricCore::JsonUtil;
using ZendricCore::LogUtil;

namespace {

// The unnamed parameter keeps one call shape for all overloads, so Apply can pass the name without
// knowing whether the type reports errors.
void Convert(const std::string& text, const char*, int& constant) { constant = ToInt(text); }
void Convert(const std::string& text, const char*, float& constant) { constant = ToFloat(text); }
void Convert(const std::string& text, const char*, std::string& constant) { constant = text; }

template <typename E>
void Convert(const std::string& text, const char* name, std::vector<E>& constant) {
    std::string error;
    std::optional<std::vector<E>> parsed = JsonUtil::FromJson<std::vector<E>>(text, &error);
    if (!parsed) {
        LogUtil::LogErrorFormat("[AppCommonVOStatic]{0} is not an array of its type, kept: {1} ({2})", name, text,
                                error);
        return;
    }
    // Reached only after the whole text parsed, so a refused row leaves the old array intact. The
    // new array replaces the old one rather than merging: "[5]" over {160000, 80000} leaves one
    // element.
    constant = std::move(*parsed);
}

template <typename T>
void Apply(const AppCommonVOModel& table, const char* name, T& constant) {
    // An absent row skips Convert altogether; converting an empty text instead would turn a
    // missing int into 0.
    if (const std::optional<std::string> text = table.GetStaticValueText(name)) Convert(*text, name, constant);
}

// The platform opens the privacy link in a browser, so a row may only give an
// https address: no other scheme, no blank or control character.
bool IsWebLink(std::string_view link) {
    constexpr std::string_view kScheme = "https://";
    // The comparison is case-sensitive, and the size test refuses the bare scheme with no host
    // after it.
    if (!link.starts_with(kScheme) || link.size() == kScheme.size()) return false;
    return std::none_of(link.begin(), link.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as <= 0x20; the
        // cast keeps non-ASCII characters from being refused as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

template <typename T>
T FirstOrNone(const std::vector<T>& limits, const char* name) {
    if (!limits.empty()) return limits.front();
    LogUtil::LogErrorFormat("[AppCommonVOStatic]{0} has no element 0: no flying reward today", name);
    return T{};
}

}  // namespace

void AppCommonVOStatic::InitStaticField() {
    const AppCommonVOModel& table = AppCommonVOModel::Instance();
    // Both values must be saved before the rows are applied, because Apply writes straight into
    // the fields. On a later load they are the values then in force, not necessarily the built-in
    // defaults.
    const int combo5Before = combo5;
    std::string privacyPolicyLinkBefore = PrivacyPolicyLink;
// Each name serves twice, as the key constant and as the field, so combo5 becomes Apply(table,
// AppCommonVOStaticKey::combo5, combo5).
#define QX_APP_COMMON_APPLY_(type, name, ...) Apply(table, AppCommonVOStaticKey::name, name);
    QX_APP_COMMON_CONSTANTS(QX_APP_COMMON_APPLY_)
#undef QX_APP_COMMON_APPLY_
    if (combo5 < 1) {
        LogUtil::LogErrorFormat("[AppCommonVOStatic]combo5 must be at least 1, kept {0} (row gave {1})",
                                combo5Before, combo5);
        // Restored after the log line, which still needs the refused number.
        combo5 = combo5Before;
    }
    if (!IsWebLink(PrivacyPolicyLink)) {
        LogUtil::LogErrorFormat("[AppCommonVOStatic]PrivacyPolicyLink is not an https address, kept {0}",
                                privacyPolicyLinkBefore);
        // The move comes last because the log line above reads the saved link.
        PrivacyPolicyLink = std::move(privacyPolicyLinkBefore);
    }
}

int AppCommonVOStatic::FlyGoldDailyLimit() {
    return FirstOrNone(FlyGoldDailyLimits, AppCommonVOStaticKey::FlyGoldDailyLimits);
}

float AppCommonVOStatic::FlyPaypleDailyLimit() {
    return FirstOrNone(FlyPaypleDailyLimits, AppCommonVOStaticKey::FlyPaypleDailyLimits);
}

}  // namespace ProjectApp
