#pragma once
// Answers of the development peer that tests and scripts may change, fixed
// for a run of the peer: the `status` of the phone replies that succeed, so
// that the replies a client must survive without an error text (a status
// other than 200 with an empty `err`) can be asked for, and the broadcast
// texts that follow a login. Error texts of any
// reply are the server's own switch (GameServer::SetErrorText).

#include <cstdint>
#include <string>
#include <vector>

namespace ProjectTools {

struct AnswerSwitches {
    static constexpr int32_t kSuccessStatus = 200;
    // The status of an S2C_get_verify_code that sends the code.
    int32_t codeSentStatus = kSuccessStatus;
    // The status of an S2C_verify_code for the right code.
    int32_t codeVerifiedStatus = kSuccessStatus;
    // Each text goes out as an "S2C_broadcast" (pri 1) right after every login reply.
    std::vector<std::string> loginBroadcasts;
};

}  // namespace ProjectTools
