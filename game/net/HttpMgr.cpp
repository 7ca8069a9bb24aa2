#include "game/net/HttpMgr.h"

#include <utility>

#include "engine/net/FormUrlEncode.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/LoggedAddress.h"
#include "framework/core/LogUtil.h"
#include "framework/util/json/JsonUtil.h"

namespace ProjectApp {

using ZendricCore::LogUtil;

namespace {

constexpr long kStatusOk = 200;

}  // namespace

HttpMgr::HttpMgr() = default;

HttpMgr::~HttpMgr() { CancelAll(); }

void HttpMgr::Dispose() {
    CancelAll();
    BaseMgr::Dispose();
}

void HttpMgr::CancelAll() {
    // Callbacks first: a cancelled transfer calls nothing, and nothing may
    // reach an owner that is going away with this manager.
    callbacks_.clear();
    requests_.clear();
}

void HttpMgr::Cancel(uint64_t requestId) {
    callbacks_.erase(requestId);
    requests_.erase(requestId);
}

uint64_t HttpMgr::Send(const std::string& url, Callback callback, int timeoutSeconds, HttpMethod method,
                       const std::optional<FormValues>& values) {
    if (!callback) return kNoRequest;
    const uint64_t id = nextId_++;
    engine::HttpGetOptions options;
    options.url = url;
    options.timeout = static_cast<float>(timeoutSeconds);
    if (method == HttpMethod::Post) {
        const std::string json = values ? ZendricCore::JsonUtil::ToJson(*values) : std::string();
        options.post = engine::HttpPostBody{kFormContentType, "=" + engine::FormUrlEncode(json)};
    }
    auto request = std::make_unique<engine::HttpGet>(std::move(options));
    engine::HttpGet& get = *request;
    requests_.emplace(id, std::move(request));
    callbacks_.emplace(id, std::move(callback));

    const std::string address = engine::LoggedAddress(url);
    const bool started = get.Start([this, id, address](const engine::HttpResult& result) {
        HttpResponse response{result.status, result.body};
        bool failed = false;
        if (!result.ok || result.status != kStatusOk) {
            LogUtil::LogErrorFormat("[{0}]{1} Error: {2} Code: {3} Body: {4} bytes", tag, address,
                                    result.error, result.status, result.body.size());
            failed = true;
        } else if (response.Text() == kErrorBody) {
            LogUtil::LogErrorFormat("[{0}]{1} 请求失败", tag, address);
            failed = true;
        }
        Finish(id, failed, response);
    });
    if (!started) {
        LogUtil::LogErrorFormat("[{0}]{1} Error: the request could not start", tag, address);
        Finish(id, true, HttpResponse{});
        return kNoRequest;
    }
    return id;
}

void HttpMgr::Finish(uint64_t id, bool failed, const HttpResponse& response) {
    auto found = callbacks_.find(id);
    if (found == callbacks_.end()) return;
    Callback callback = std::move(found->second);
    callbacks_.erase(found);
    // The transport allows its request to be dropped from inside its own
    // done handler; it touches nothing of it afterwards.
    requests_.erase(id);
    callback(failed, response);
}

}  // namespace ProjectApp
