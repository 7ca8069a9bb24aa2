#pragma once
// The payload of the module-use event ("quorlantix_modular_use"): the module
// opened ("ChristmasActivity" or "SignIn").
// The member names are the JSON keys the analytics dashboards read.

#include <cstdint>
#include <string>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct ModularEventData {
    std::string modular;
    ZC_JSON_RECORD(ModularEventData, modular);
};

}  // namespace ProjectApp
