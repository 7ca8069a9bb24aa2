#pragma once
// Messages of the server-kept countdown timers: add, delete and sync requests,
// their replies and the server's timer-end notice. One header for the server
// timer topic; `TimerData` is its main record.
//
// A timer carries its owner's tag and an owner value of any JSON shape.

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/protocol/JsonProto.h"

namespace ProjectApp::Protocol {

struct TimerCallBackData {
    Text tag;
    JsonValue data;
    ZC_JSON_RECORD(TimerCallBackData, tag, data);
};

struct TimerData {
    Text id;
    int32_t timeout = 0;
    int32_t elapsed = 0;
    std::optional<TimerCallBackData> data;
    ZC_JSON_RECORD(TimerData, id, timeout, elapsed, data);
};

struct C2S_timer_add_data {
    Text id;
    int32_t timeout = 0;
    std::optional<TimerCallBackData> data;
    ZC_JSON_RECORD(C2S_timer_add_data, id, timeout, data);
};

struct C2S_timer_del_data {
    List<std::string> ids;
    ZC_JSON_RECORD(C2S_timer_del_data, ids);
};

struct C2S_timer_sync_data {
    // Null asks for every timer.
    List<std::string> ids;
    ZC_JSON_RECORD(C2S_timer_sync_data, ids);
};

struct S2C_timer_add_data {
    int32_t timer_cnt = 0;
    ZC_JSON_RECORD(S2C_timer_add_data, timer_cnt);
};

struct S2C_timer_del_data {
    int32_t timer_cnt = 0;
    ZC_JSON_RECORD(S2C_timer_del_data, timer_cnt);
};

struct S2C_timer_out_data {
    Text id;
    int32_t timeout = 0;
    std::optional<TimerCallBackData> data;
    ZC_JSON_RECORD(S2C_timer_out_data, id, timeout, data);
};

struct S2C_timer_sync_data {
    int32_t min_timeout = 0;
    int32_t max_count = 0;
    List<TimerData> timers;
    ZC_JSON_RECORD(S2C_timer_sync_data, min_timeout, max_count, timers);
};

QX_C2S_MESSAGE_MADE(C2S_timer_add, C2S_timer_add_data);
QX_C2S_MESSAGE_MADE(C2S_timer_del, C2S_timer_del_data);
QX_C2S_MESSAGE_MADE(C2S_timer_sync, C2S_timer_sync_data);
QX_S2C_MESSAGE(S2C_timer_add, S2C_timer_add_data);
QX_S2C_MESSAGE(S2C_timer_del, S2C_timer_del_data);
QX_S2C_MESSAGE(S2C_timer_out, S2C_timer_out_data);
QX_S2C_MESSAGE(S2C_timer_sync, S2C_timer_sync_data);

}  // namespace ProjectApp::Protocol
