#include "framework/util/json/JsonUtil.h"

namespace ZendricCore {

std::optional<JsonValue> JsonUtil::ParseJObject(std::string_view text, std::string* error) {
    std::optional<JsonValue> doc = JsonValue::Parse(text, error);
    if (doc && !doc->IsObject()) {
        if (error) *error = std::string("expected an object, got ") + JsonKindName(doc->kind());
        return std::nullopt;
    }
    return doc;
}

}  // namespace ZendricCore
