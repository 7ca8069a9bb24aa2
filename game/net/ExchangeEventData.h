#pragma once
// The payload of the exchange-order event ("quorlantix_exchange_order"): whether
// it is the player's first exchange, the card's cost kind, the registration
// day, the card row's reward, the card's payment kind and the order's stage
// ("queue_stage", "coin_task" or "level_task").
// The member names are the JSON keys the analytics dashboards read.

#include <cstdint>
#include <string>

#include "framework/util/json/JsonRecord.h"

namespace ProjectApp {

struct ExchangeEventData {
    bool first = false;
    std::string order_type;
    int32_t reg_days = 0;
    int32_t order_level = 0;
    std::string payment;
    std::string order_state;
    ZC_JSON_RECORD(ExchangeEventData, first, order_type, reg_days, order_level, payment, order_state);
};

}  // namespace ProjectApp
