#pragma once
// The record the native share call takes, as compact JSON: the text for the
// WhatsApp target and the text for every other target. Kept in memory only.

#include <string>

#include "framework/util/json/JsonRecord.h"

namespace ZendricPlugin {

struct ShareContentData {
    std::string whatsapp;
    std::string more;
    ZC_JSON_RECORD(ShareContentData, whatsapp, more);
};

}  // namespace ZendricPlugin
