/*
 * Declares the JSON payload records for notifications, install referrer, ad events and counters,
 * then binds them to their message classes at the end. The members of a record are named again in
 * its ZC_JSON_RECORD line, so a field is added in both places.
 */
#pragma once
// Messages of push notifications, the install referrer, advertising events
// and server-side counters. One header for that topic; `C2S_push_data` is its
// main record.

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/protocol/JsonProto.h"

namespace ProjectApp::Protocol {

struct C2S_push_data {
    Text type;
    Text content;
    // Left null when empty.
    Text title;
    int32_t start = 0;
    int32_t end = 0;
    // 0 shows the notification once.
    int32_t interval = 0;
    ZC_JSON_RECORD(C2S_push_data, type, content, title, start, end, interval);
};

struct C2S_clear_push_data {
    // A plain vector has no null state: with no type named it is an empty list.
    std::vector<std::string> types;
    ZC_JSON_RECORD(C2S_clear_push_data, types);
};

struct C2S_adwords_data {
    Text referrer;
    ZC_JSON_RECORD(C2S_adwords_data, referrer);
};

struct C2S_ad_event_data {
    Text sdk;
    Text type;
    Text id;
    Text name;
    Text event;
    double revenue = 0;
    ZC_JSON_RECORD(C2S_ad_event_data, sdk, type, id, name, event, revenue);
};

struct C2S_add_counter_data {
    Text name;
    // Starts at 1, unlike the reply's count, so a request that sets only the name and type carries
    // a count of one.
    int32_t cnt = 1;
    Text type;
    ZC_JSON_RECORD(C2S_add_counter_data, name, cnt, type);
};

struct C2S_get_counter_data {
    Text name;
    Text type;
    ZC_JSON_RECORD(C2S_get_counter_data, name, type);
};

struct S2C_get_counter_data {
    Text name;
    int32_t cnt = 0;
    ZC_JSON_RECORD(S2C_get_counter_data, name, cnt);
};

QX_C2S_MESSAGE_MADE(C2S_push, C2S_push_data);
QX_C2S_MESSAGE_MADE(C2S_clear_push, C2S_clear_push_data);
// The payload is free-form JSON, so its reader has to check the shape itself.
QX_S2C_MESSAGE(S2C_push, JsonValue);
QX_C2S_MESSAGE(C2S_adwords, C2S_adwords_data);
QX_C2S_MESSAGE(C2S_ad_event, C2S_ad_event_data);
QX_C2S_MESSAGE_MADE(C2S_add_counter, C2S_add_counter_data);
QX_C2S_MESSAGE_MADE(C2S_get_counter, C2S_get_counter_data);
QX_S2C_MESSAGE(S2C_get_counter, S2C_get_counter_data);

}  // namespace ProjectApp::Protocol
