#pragma once
// The record of a signed-in user that the native platform layer hands over
// (as compact JSON) after a social sign-in. The JSON keys are the member names.

#include <string>

#include "framework/util/json/JsonRecord.h"

namespace ZendricCore {

struct FirebaseUserInfo {
    bool isSuccess = false;
    std::string type;  // the sign-in provider, such as "facebook" or "google"
    std::string id;
    std::string nick;
    std::string icon;
    std::string sex;
    std::string mobile;
    std::string email;
    std::string firebase_token;

    ZC_JSON_RECORD(FirebaseUserInfo, isSuccess, type, id, nick, icon, sex, mobile, email, firebase_token);
};

}  // namespace ZendricCore
