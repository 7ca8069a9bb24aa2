#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/protocol/ProtocolCatalogue.h"
#include "support/TestHost.h"

namespace ProjectApp::Protocol {
namespace {

struct FailureCase {
    const char* what;
    std::string text;
    bool (*read)(const std::string&);
    std::string path;      // the member the error line names
    std::string personal;  // a value the error line must not carry
};

template <typename Message>
bool Reads(const std::string& text) {
    return ProtoJson::Read<Message>(text).has_value();
}

// A member of the wrong JSON type drops the whole message with one error line
// naming the message and the member's path, and never the values inside.
TEST(ProtocolReadFailure, WrongTypedMemberDropsTheMessageWithoutLoggingValues) {
    const std::vector<FailureCase> cases = {
        {"account id as a number", R"({"type":"S2C_reg_login","data":{"uid":736281947}})", Reads<S2C_reg_login>,
         "$.data.uid: expected a text, got an integer", "736281947"},
        {"phone number as a number",
         R"({"type":"S2C_reg_login","data":{"personal":{"mobile":15550199,"email":"ann@mail.test"}}})",
         Reads<S2C_reg_login>, "$.data.personal.mobile", "15550199"},
        {"token beside a bad count",
         R"({"type":"S2C_info","data":{"personal":{"firebase_token":"tok-SECRET","invited":"yes"}}})",
         Reads<S2C_info>, "$.data.personal.invited: expected an integer, got a text", "tok-SECRET"},
        {"account id as a map key",
         R"({"type":"S2C_info","data":{"rank_commision":[{"pending_commission":{"uid-SECRET-9":"x"}}]}})",
         Reads<S2C_info>, "$.data.rank_commision[0].pending_commission[*]", "uid-SECRET-9"},
        {"payload of the wrong kind", R"({"type":"S2C_verify_code","data":["+15550123"]})", Reads<S2C_verify_code>,
         "$.data: expected an object, got an array", "+15550123"},
        {"text that is not JSON", R"({"type":"S2C_get_verify_code","data":{"phone":"+15550777")",
         Reads<S2C_get_verify_code>, "not valid JSON", "+15550777"},
    };
    for (const auto& c : cases) {
        qxtest::LogRecorder log;
        EXPECT_FALSE(c.read(c.text)) << c.what;
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_EQ(lines[0].type, engine::LogType::Error) << c.what;
        EXPECT_NE(lines[0].message.find("[ProtoJson]Read "), std::string::npos) << lines[0].message;
        EXPECT_NE(lines[0].message.find(c.path), std::string::npos) << lines[0].message;
        EXPECT_EQ(lines[0].message.find(c.personal), std::string::npos) << c.what;
        EXPECT_EQ(lines[0].stackTrace.find(c.personal), std::string::npos) << c.what;
    }
}

TEST(ProtocolReadFailure, AReadThatFitsLogsNothing) {
    qxtest::LogRecorder log;
    const auto reply = ProtoJson::Read<S2C_verify_code>(R"({"type":"S2C_verify_code","data":{"status":200}})");
    ASSERT_TRUE(reply && reply->data);
    EXPECT_EQ(reply->data->status, 200);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace ProjectApp::Protocol
