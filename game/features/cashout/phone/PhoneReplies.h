#pragma once
// The common part of the two phone replies (S2C_get_verify_code and
// S2C_verify_code): every reply hides the waiting screen (UICtrlMsg 10038),
// so that no reply leaves it up, and a reply with an `err` text shows that
// text as a tip (10051). What is left for the screen's controller is the
// outcome. Main thread only.

#include <cstdint>
#include <string>

namespace ProjectApp::PhoneReplies {

enum class Outcome {
    Refused,    // an `err` text: the screen closes
    Succeeded,  // the status that means success: the screen goes on
    Unsettled,  // any other status without an error text: the screen stays for another try
};

Outcome Settle(const std::string& err, int32_t status, int32_t successStatus);

}  // namespace ProjectApp::PhoneReplies
