#pragma once
// Pictures fetched by URL for UI images, over the host's HTTP transport.
//
// However many callers ask for one URL while it downloads, it is fetched once
// and every caller is answered exactly once, in the order they asked: with the
// texture, or with null when the download failed (a transport error, a status
// other than 2xx, a body above kMaxBodyBytes, or a body that is no PNG or JPEG
// picture). A failure is not remembered; the next request downloads again.
// A download is kept for reuse when the request that started it asked for
// caching (the flag of callers that joined it is not looked at); the cache
// holds at most kMaxCachedEntries pictures and kMaxCachedBytes of pixels, and
// the least recently used picture goes first. A cached URL is answered before
// DownloadSprite returns.
//
// A texture stands for the sprite of the whole picture (its full rectangle,
// pivot at the centre, 100 pixels per unit): that is what a loader draws.
//
// A caller that may go away first either holds a weak handle in its callback
// or cancels its ticket; a cancelled caller is never called, and a download
// nobody waits for any more is dropped unless it is to be cached. Disposing
// the manager drops every download and the cache without calling anyone.
//
// Log lines carry "[HttpMgr]" and go straight to the engine log; an address
// appears only in its logged form (engine/net/LoggedAddress.h). Main thread
// only: the transport answers at the start of a frame.

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Singleton.h"

namespace engine {
class HttpGet;
struct HttpResult;
class Texture;
}  // namespace engine

namespace ZendricCore {

enum class SpriteCaching { Skip, Keep };

class SpriteDownloadMgr : public Singleton<SpriteDownloadMgr> {
public:
    static constexpr const char* tag = "[HttpMgr]";
    static constexpr size_t kMaxCachedEntries = 64;
    static constexpr int64_t kMaxCachedBytes = int64_t{32} << 20;
    static constexpr int64_t kMaxBodyBytes = int64_t{4} << 20;
    static constexpr float kTimeoutSeconds = 10;

    using TexturePtr = std::shared_ptr<const engine::Texture>;
    using Callback = std::function<void(TexturePtr texture)>;
    using Ticket = uint64_t;
    // Names no caller: answered at once, or nothing to answer.
    static constexpr Ticket kNoTicket = 0;

    SpriteDownloadMgr();
    ~SpriteDownloadMgr() override;
    SpriteDownloadMgr(const SpriteDownloadMgr&) = delete;
    SpriteDownloadMgr& operator=(const SpriteDownloadMgr&) = delete;

    // Calls back with the picture of `url`, now (cached) or when its download
    // ends; the ticket is for Cancel, kNoTicket when already answered or
    // without a callback.
    Ticket DownloadSprite(const std::string& url, Callback callback, SpriteCaching caching);
    // The caller of the ticket is not called; an answered or unknown ticket does nothing.
    void Cancel(Ticket ticket);
    void Dispose() override;

    // Downloads in flight, cached pictures and the bytes of their pixels.
    size_t DownloadCount() const { return downloads_.size(); }
    size_t CachedCount() const { return cache_.size(); }
    int64_t CachedBytes() const { return cachedBytes_; }
    bool IsCached(const std::string& url) const { return cacheIndex_.count(url) != 0; }

private:
    struct Waiter {
        Ticket ticket;
        Callback callback;
    };
    struct Download {
        SpriteCaching caching;
        std::vector<Waiter> waiters;
        std::unique_ptr<engine::HttpGet> request;
    };
    struct CachedSprite {
        std::string url;
        TexturePtr texture;
        int64_t bytes;
    };

    bool Start(const std::string& url, Download& download);
    void OnDone(const std::string& url, const engine::HttpResult& result);
    // Answers and forgets the URL's waiters; null for a failure.
    void Finish(const std::string& url, const TexturePtr& texture);
    void Remember(const std::string& url, const TexturePtr& texture);
    void Clear();

    Ticket nextTicket_ = 1;
    std::map<std::string, Download> downloads_;
    std::map<Ticket, std::string> ticketUrls_;
    // Most recently used first.
    std::list<CachedSprite> cache_;
    std::map<std::string, std::list<CachedSprite>::iterator> cacheIndex_;
    int64_t cachedBytes_ = 0;
};

}  // namespace ZendricCore
