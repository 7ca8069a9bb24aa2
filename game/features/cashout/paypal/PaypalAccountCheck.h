#pragma once
// The check of the PayPal account typed twice into the account entry. A text
// of white space only counts as blank; the two texts must then be the same,
// letter case included (no trimming). The account itself is personal: the
// check logs nothing, and callers log at most that an account was given.

#include <string_view>

#include "game/net/InputCheckHelper.h"

namespace ProjectApp::PaypalAccountCheck {

using Verdict = InputCheckHelper::TypedTwice;

Verdict Check(std::string_view account, std::string_view repeated);
// The toast of a refusal ("GAMEID IS BLANK", "GAMEID NOT EQUAL"); empty for Accepted.
const char* RefusalToast(Verdict verdict);

}  // namespace ProjectApp::PaypalAccountCheck
