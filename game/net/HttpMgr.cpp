#include "game/net/HttpMgr.h"

#include <utility>

#include "engine/media/Texture.h"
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
    textureCache_.clear();
    BaseMgr::Dispose();
}

void HttpMgr::CancelAll() {
    // Callbacks first: a cancelled transfer calls nothing, and nothing may
    // reach an owner that is going away with this manager.
    callbacks_.clear();
    textureRequests_.clear();
    requests_.clear();
}

void HttpMgr::Cancel(uint64_t requestId) {
    callbacks_.erase(requestId);
    textureRequests_.erase(requestId);
    requests_.erase(requestId);
}

bool HttpMgr::Start(uint64_t id, engine::HttpGetOptions options,
                    std::function<void(const engine::HttpResult&)> onDone) {
    auto request = std::make_unique<engine::HttpGet>(std::move(options));
    engine::HttpGet& get = *request;
    requests_.emplace(id, std::move(request));
    if (get.Start(std::move(onDone))) return true;
    requests_.erase(id);
    return false;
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
    callbacks_.emplace(id, std::move(callback));

    const std::string address = engine::LoggedAddress(url);
    const bool started = Start(id, std::move(options), [this, id, address](const engine::HttpResult& result) {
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

uint64_t HttpMgr::DownTexture(const std::string& url, TextureCallback callback, TextureCaching caching) {
    if (!callback) return kNoRequest;
    if (auto cached = textureCache_.find(url); cached != textureCache_.end()) {
        callback(cached->second);
        return kNoRequest;
    }
    const uint64_t id = nextId_++;
    engine::HttpGetOptions options;
    options.url = url;
    options.timeout = static_cast<float>(kTextureTimeoutSeconds);
    options.maxBytes = kMaxTextureBytes;
    textureRequests_.emplace(id, TextureRequest{std::move(callback), url, caching});

    const std::string address = engine::LoggedAddress(url);
    const bool started = Start(id, std::move(options), [this, id, address](const engine::HttpResult& result) {
        if (!result.ok) {
            LogUtil::LogErrorFormat("[{0}]{1} Error: {2}", tag, address, result.error);
            FinishTexture(id, nullptr);
            return;
        }
        // Named by the address's logged form: a texture's name may be shown
        // or logged, and the path or query may carry tokens.
        auto texture = engine::Texture::FromEncoded(address, result.body, address);
        if (!texture) {
            LogUtil::LogErrorFormat("[{0}]{1} Error: the body of {2} bytes is no PNG or JPEG picture", tag,
                                    address, result.body.size());
        }
        FinishTexture(id, std::move(texture));
    });
    if (!started) {
        LogUtil::LogErrorFormat("[{0}]{1} Error: the request could not start", tag, address);
        FinishTexture(id, nullptr);
        return kNoRequest;
    }
    return id;
}

void HttpMgr::FinishTexture(uint64_t id, std::shared_ptr<const engine::Texture> texture) {
    auto found = textureRequests_.find(id);
    if (found == textureRequests_.end()) return;
    TextureRequest request = std::move(found->second);
    textureRequests_.erase(found);
    requests_.erase(id);
    if (texture && request.caching == TextureCaching::Keep) textureCache_.try_emplace(request.url, texture);
    request.callback(std::move(texture));
}

}  // namespace ProjectApp
