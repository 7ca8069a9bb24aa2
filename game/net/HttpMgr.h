#pragma once
// The game's plain HTTP service: one GET or form POST with a time-out over
// the engine host's HTTP transport, and a completion callback that runs
// exactly once per request, also when the request fails or cannot even start.
//
// A POST sends a form of one field whose name is empty and whose value is the
// JSON of the given values (JsonUtil::ToJson), or empty text without values:
// form-URL-encoded, the body reads "=" followed by the encoded JSON, with the
// content type application/x-www-form-urlencoded.
//
// A request has failed when the transport reports an error, when the status is
// not 200, or when the body is exactly "error" (what the settings server
// answers for a file it cannot give). Failures are logged under "[HttpMgr]"
// with the address in its logged form (scheme and host only: paths and
// queries may carry tokens), the error, the status and the body's size, never
// the body itself. Nothing is retried here; callers decide.
//
// DownTexture gets a PNG or JPEG picture (told by its bytes) as a texture of
// the picture's size, within five seconds, a body of at most kMaxTextureBytes
// and the decoder's default limits (engine/media/ImageDecoder.h). Its callback
// runs exactly once: with the texture, or with null after a failed request or
// a body that is no picture (logged like the failures above). With
// TextureCaching::Keep the first download of a URL to finish is kept for the
// manager's life (until Dispose), and later calls for that URL answer at once,
// before DownTexture returns. Calls made while a URL is downloading download it
// again.
//
// A manager of the manager list, reached through Instance(). It owns its
// running requests: Cancel drops one (an owner that goes away first cancels
// its own), and Dispose or destroying the manager cancels them all; a
// cancelled request's callback is never called. Main thread only: the
// transport delivers results at the start of a frame.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Files.h"
#include "framework/core/Singleton.h"
#include "framework/util/json/JsonValue.h"

namespace engine {
class HttpGet;
struct HttpGetOptions;
struct HttpResult;
class Texture;
}

namespace ProjectApp {

struct HttpResponse {
    long status = 0;  // 0 when no response arrived
    engine::Bytes body;

    std::string Text() const { return std::string(body.begin(), body.end()); }
};

enum class HttpMethod { Get, Post };
enum class TextureCaching { Skip, Keep };

class HttpMgr : public ZendricCore::BaseMgr<HttpMgr> {
public:
    static constexpr const char* tag = "HttpMgr";
    // The body by which the settings server reports a failure with status 200.
    static constexpr const char* kErrorBody = "error";

    using Callback = std::function<void(bool failed, const HttpResponse& response)>;
    // The values a POST sends, as one JSON object.
    using FormValues = std::map<std::string, ZendricCore::JsonValue>;
    static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";
    using TextureCallback = std::function<void(std::shared_ptr<const engine::Texture> texture)>;
    static constexpr int kTextureTimeoutSeconds = 5;
    static constexpr int64_t kMaxTextureBytes = int64_t{8} << 20;

    // Names no request; Send answers it when nothing was sent.
    static constexpr uint64_t kNoRequest = 0;

    HttpMgr();
    ~HttpMgr() override;
    HttpMgr(const HttpMgr&) = delete;
    HttpMgr& operator=(const HttpMgr&) = delete;

    void Dispose() override;

    // GETs the URL, or POSTs the form of `values` to it, within
    // `timeoutSeconds` for the whole transfer and answers the request's id for
    // Cancel. Without a callback nothing is sent. A GET sends no values.
    uint64_t Send(const std::string& url, Callback callback, int timeoutSeconds,
                  HttpMethod method = HttpMethod::Get,
                  const std::optional<FormValues>& values = std::nullopt);
    // Gets the picture at `url` as a texture (see above) and answers the
    // request's id for Cancel, or kNoRequest when it answered from the cache
    // or had no callback to answer.
    uint64_t DownTexture(const std::string& url, TextureCallback callback, TextureCaching caching);
    // Drops a running request without calling its callback; an id that has
    // finished or was never given does nothing.
    void Cancel(uint64_t requestId);
    // Requests started and not finished yet.
    size_t PendingCount() const { return requests_.size(); }

private:
    struct TextureRequest {
        TextureCallback callback;
        std::string url;
        TextureCaching caching;
    };

    void CancelAll();
    // Starts the request under `id`; false (nothing kept) when it could not start.
    bool Start(uint64_t id, engine::HttpGetOptions options,
               std::function<void(const engine::HttpResult&)> onDone);
    void Finish(uint64_t id, bool failed, const HttpResponse& response);
    void FinishTexture(uint64_t id, std::shared_ptr<const engine::Texture> texture);

    uint64_t nextId_ = 1;
    std::map<uint64_t, std::unique_ptr<engine::HttpGet>> requests_;
    std::map<uint64_t, Callback> callbacks_;
    std::map<uint64_t, TextureRequest> textureRequests_;
    std::map<std::string, std::shared_ptr<const engine::Texture>> textureCache_;
};

}  // namespace ProjectApp
