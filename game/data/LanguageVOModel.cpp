#include "game/data/LanguageVOModel.h"

namespace ProjectApp {

std::string LanguageVOModel::GetText(const std::string& key, const std::string& language) const {
    if (const std::string* text = GetValueByFieldKey(key, language)) return *text;
    if (const std::string* text = GetValueByFieldKey(key, DefaultLanguage)) return *text;
    return key;
}

}  // namespace ProjectApp
