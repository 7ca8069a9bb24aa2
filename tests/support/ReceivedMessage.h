#pragma once
// A server message as the connection hands it to the dispatcher: read from
// its JSON text into its record, holding that text. A text that does not fit
// the record fails the test and gives null.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/util/json/JsonUtil.h"

namespace qxtest {

template <typename Message>
std::shared_ptr<Message> Received(const std::string& json) {
    std::string error;
    std::optional<Message> message = ZendricCore::JsonUtil::FromJson<Message>(json, &error);
    EXPECT_TRUE(message) << json << ": " << error;
    if (!message) return nullptr;
    message->SetJson(json);
    return std::make_shared<Message>(std::move(*message));
}

}  // namespace qxtest
