#pragma once
// The bases of all protocol messages. On the wire a message is a JSON object
// with `type` (the message class name), `data` (the payload) and, from the
// server, `err`.

#include <string>
#include <string_view>

#include "framework/util/json/JsonRecord.h"

namespace ZendricCore {

class BaseJsonProto {
public:
    BaseJsonProto() = default;
    virtual ~BaseJsonProto() = default;
    std::string type;  // the message's type name, e.g. "S2C_reg_login"
    ZC_JSON_RECORD(BaseJsonProto, type);

protected:
    // A concrete message names itself once, here.
    explicit BaseJsonProto(std::string_view name) : type(name) {}
    BaseJsonProto(const BaseJsonProto&) = default;
    BaseJsonProto(BaseJsonProto&&) noexcept = default;
    BaseJsonProto& operator=(const BaseJsonProto&) = default;
    BaseJsonProto& operator=(BaseJsonProto&&) noexcept = default;
};

// A concrete message adds its payload as `data`:
//     struct C2S_heartbeat : BaseC2SJsonProto {
//         C2S_heartbeat_data data;
//         ZC_JSON_DERIVED_RECORD(C2S_heartbeat, BaseC2SJsonProto, data);
//     };
class BaseC2SJsonProto : public BaseJsonProto {
public:
    ZC_JSON_DERIVED_RECORD(BaseC2SJsonProto, BaseJsonProto);

protected:
    using BaseJsonProto::BaseJsonProto;
};

class BaseS2CJsonProto : public BaseJsonProto {
public:
    std::string err;  // the server's error text; empty when the request succeeded
    ZC_JSON_DERIVED_RECORD(BaseS2CJsonProto, BaseJsonProto, err);

    // The raw JSON of the received message (not part of the wire object).
    void SetJson(std::string rawJson) { json_ = std::move(rawJson); }
    const std::string& GetJson() const { return json_; }

protected:
    using BaseJsonProto::BaseJsonProto;

private:
    std::string json_;
};

}  // namespace ZendricCore
