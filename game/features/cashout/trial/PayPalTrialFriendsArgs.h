#pragma once
// One friend who joined through the player's invitation, as the trial keeps
// it from the server's friends reply. The uid, picture address and nickname
// are another player's personal values: they are shown on screen and never
// written to the log.

#include <cstdint>
#include <string>

namespace ProjectApp {

struct PayPalTrialFriendsArgs {
    std::string uid;
    std::string icon;  // the picture's address
    std::string nick;
    std::string note;  // spare text; nothing fills it
    int32_t validOnlineSeconds = 0;
};

}  // namespace ProjectApp
