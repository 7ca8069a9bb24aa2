#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "game/net/protocol/ProtocolCatalogue.h"

namespace ProjectApp::Protocol {
namespace {

TEST(ProtocolCatalogue, HoldsFiftyOneClientAndFortyEightServerNamesInRegistrationOrder) {
    EXPECT_EQ(ProtocolCatalogue::clientNames.size(), 51u);
    EXPECT_EQ(ProtocolCatalogue::serverNames.size(), 48u);
    EXPECT_EQ(ProtocolCatalogue::clientNames.front(), "C2S_add_counter");
    EXPECT_EQ(ProtocolCatalogue::clientNames[23], "C2S_heartbeat");
    EXPECT_EQ(ProtocolCatalogue::clientNames[38], "C2S_reg_login");
    EXPECT_EQ(ProtocolCatalogue::clientNames.back(), "C2S_verify_code");
    EXPECT_EQ(ProtocolCatalogue::serverNames.front(), "S2C_app_promo_task");
    EXPECT_EQ(ProtocolCatalogue::serverNames[19], "S2C_heartbeat");
    EXPECT_EQ(ProtocolCatalogue::serverNames[34], "S2C_reg_login");
    EXPECT_EQ(ProtocolCatalogue::serverNames.back(), "S2C_verify_code");

    std::set<std::string_view> seen;
    for (std::string_view name : ProtocolCatalogue::clientNames) {
        EXPECT_TRUE(name.starts_with("C2S_")) << name;
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
    for (std::string_view name : ProtocolCatalogue::serverNames) {
        EXPECT_TRUE(name.starts_with("S2C_")) << name;
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

// Every record's `type` is its own name, on the object and on the wire, and
// the visitors walk the same order as the name lists.
TEST(ProtocolCatalogue, EveryMessageIsNamedAfterItsRecord) {
    size_t index = 0;
    ProtocolCatalogue::ForEachClientMessage([&](std::string_view name, auto tag) {
        using Message = typename decltype(tag)::type;
        static_assert(std::is_base_of_v<BaseC2SJsonProto, Message>);
        ASSERT_LT(index, ProtocolCatalogue::clientNames.size());
        EXPECT_EQ(name, ProtocolCatalogue::clientNames[index++]);
        const Message message;
        EXPECT_EQ(message.type, name);
        EXPECT_TRUE(ProtoJson::Write(message).starts_with("{\"type\":\"" + std::string(name) + "\",\"data\":"))
            << name;
    });
    EXPECT_EQ(index, 51u);

    index = 0;
    ProtocolCatalogue::ForEachServerMessage([&](std::string_view name, auto tag) {
        using Message = typename decltype(tag)::type;
        static_assert(std::is_base_of_v<BaseS2CJsonProto, Message>);
        ASSERT_LT(index, ProtocolCatalogue::serverNames.size());
        EXPECT_EQ(name, ProtocolCatalogue::serverNames[index++]);
        EXPECT_EQ(Message().type, name);
    });
    EXPECT_EQ(index, 48u);
}

// "{}" as a whole message and as a payload reads as the defaults, and writing
// a default message and reading it back changes nothing.
TEST(ProtocolCatalogue, EveryMessageRoundTripsItsDefaults) {
    auto check = [](std::string_view name, auto tag) {
        using Message = typename decltype(tag)::type;
        const std::string blank = ProtoJson::Write(Message());

        const auto fromEmpty = ZendricCore::JsonUtil::FromJson<Message>("{}");
        ASSERT_TRUE(fromEmpty) << name;
        EXPECT_EQ(ProtoJson::Write(*fromEmpty), blank) << name;

        const auto again = ZendricCore::JsonUtil::FromJson<Message>(blank);
        ASSERT_TRUE(again) << name;
        EXPECT_EQ(ProtoJson::Write(*again), blank) << name;

        const std::string emptyPayload = "{\"type\":\"" + std::string(name) + "\",\"data\":{}}";
        const auto withEmptyPayload = ZendricCore::JsonUtil::FromJson<Message>(emptyPayload);
        ASSERT_TRUE(withEmptyPayload) << name;
        EXPECT_TRUE(withEmptyPayload->data.has_value()) << name;
    };
    ProtocolCatalogue::ForEachClientMessage(check);
    ProtocolCatalogue::ForEachServerMessage(check);
}

// The received text is kept byte for byte, whitespace and escapes included.
TEST(ProtocolCatalogue, EveryServerMessageKeepsItsRawText) {
    ProtocolCatalogue::ForEachServerMessage([](std::string_view name, auto tag) {
        using Message = typename decltype(tag)::type;
        const std::string raw = "{ \"type\" : \"" + std::string(name) +
                                "\",\n\t\"err\":\"\\u00e9\", \"data\":null ,\"extra\":[1, 2.50]}";
        const auto message = ProtoJson::Read<Message>(raw);
        ASSERT_TRUE(message) << name;
        EXPECT_EQ(message->GetJson(), raw) << name;
        EXPECT_EQ(message->err, "\xc3\xa9") << name;
        EXPECT_FALSE(message->data.has_value()) << name;
    });
}

}  // namespace
}  // namespace ProjectApp::Protocol
