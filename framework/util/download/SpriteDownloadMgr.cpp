/*
 * Turns a URL into a decoded picture, answering from a cache or from one shared request per URL. A
 * request runs from DownloadSprite through Start to OnDone, and success and failure alike end in
 * Finish, which answers the waiters. A ticket stays in ticketUrls_ only while its caller is still
 * owed an answer, which is how Cancel, Finish and Clear agree on who may be called. cache_,
 * cacheIndex_ and cachedBytes_ describe the same pictures and must change together.
 */
#include "framework/util/download/SpriteDownloadMgr.h"

#include <exception>
#include <utility>

#include "engine/log/Log.h"
#include "engine/media/Texture.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/LoggedAddress.h"

namespace ZendricCore {

// Defined here, where HttpGet is a complete type, as the unique_ptr in Download needs.
SpriteDownloadMgr::SpriteDownloadMgr() = default;

SpriteDownloadMgr::~SpriteDownloadMgr() { Clear(); }

SpriteDownloadMgr::Ticket SpriteDownloadMgr::DownloadSprite(const std::string& url, Callback callback,
                                                            SpriteCaching caching) {
    if (!callback) return kNoTicket;
    if (auto cached = cacheIndex_.find(url); cached != cacheIndex_.end()) {
        // splice relinks the node without invalidating the iterator held in cacheIndex_.
        cache_.splice(cache_.begin(), cache_, cached->second);
        const TexturePtr texture = cached->second->texture;
        callback(texture);
        return kNoTicket;
    }
    const Ticket ticket = nextTicket_++;
    ticketUrls_.emplace(ticket, url);
    if (auto pending = downloads_.find(url); pending != downloads_.end()) {
        pending->second.waiters.push_back(Waiter{ticket, std::move(callback)});
        return ticket;
    }
    Download& download = downloads_[url];
    download.caching = caching;
    download.waiters.push_back(Waiter{ticket, std::move(callback)});
    // A request that cannot start answers its caller with null before this returns, so the ticket
    // is already spent.
    if (!Start(url, download)) {
        Finish(url, nullptr);
        return kNoTicket;
    }
    return ticket;
}

bool SpriteDownloadMgr::Start(const std::string& url, Download& download) {
    engine::HttpGetOptions options;
    options.url = url;
    options.timeout = kTimeoutSeconds;
    options.maxBytes = kMaxBodyBytes;
    try {
        download.request = std::make_unique<engine::HttpGet>(std::move(options));
        // url is captured by value because the handler runs when the caller's string may be gone.
        if (download.request->Start([this, url](const engine::HttpResult& result) { OnDone(url, result); }))
            return true;
        engine::EngineLog::Error(std::string(tag) + " DownloadSprite() error : the request to " +
                                 engine::LoggedAddress(url) + " could not start");
    } catch (const std::exception& e) {
        engine::EngineLog::Error(std::string(tag) + " DownloadSprite() error : " + e.what());
    }
    return false;
}

void SpriteDownloadMgr::OnDone(const std::string& url, const engine::HttpResult& result) {
    const std::string address = engine::LoggedAddress(url);
    if (!result.ok) {
        engine::EngineLog::Error(std::string(tag) + " image download of " + address + " failed: " + result.error);
        Finish(url, nullptr);
        return;
    }
    // Named by the address's logged form: the path or query may carry tokens.
    TexturePtr texture = engine::Texture::FromEncoded(address, result.body, address);
    if (!texture) {
        engine::EngineLog::Error(std::string(tag) + " image download of " + address + " failed: the body of " +
                                 std::to_string(result.body.size()) + " bytes is no PNG or JPEG picture");
    }
    // url may live in the handler of the request that Finish destroys, so it must not be read
    // after this call.
    Finish(url, texture);
}

void SpriteDownloadMgr::Finish(const std::string& url, const TexturePtr& texture) {
    auto found = downloads_.find(url);
    if (found == downloads_.end()) return;
    // Taken out first: a callback may ask for the URL again, and the
    // transport allows its request to be dropped from its own done handler.
    Download download = std::move(found->second);
    downloads_.erase(found);
    // Cached before the callbacks run, so one that asks for a kept URL again is answered at once.
    if (texture && download.caching == SpriteCaching::Keep) Remember(url, texture);
    for (Waiter& waiter : download.waiters) {
        // A caller cancelled by an earlier one of this round, or by a Dispose, is skipped.
        auto asked = ticketUrls_.find(waiter.ticket);
        if (asked == ticketUrls_.end()) continue;
        // Erased before the call, so a callback that cancels its own ticket finds nothing.
        ticketUrls_.erase(asked);
        waiter.callback(texture);
    }
}

void SpriteDownloadMgr::Remember(const std::string& url, const TexturePtr& texture) {
    if (cacheIndex_.count(url) != 0) return;
    const int64_t bytes = static_cast<int64_t>(texture->pixels().size());
    // Making room for a picture above the whole limit would empty the cache and still not fit it;
    // its waiters get it all the same.
    if (bytes > kMaxCachedBytes) return;
    // Drops pictures from the old end until both limits hold. With 33,000,000 bytes cached and
    // 1,000,000 to add, the sum passes 33,554,432; dropping a last entry of 500,000 brings it to
    // 33,500,000 and the loop stops.
    while (!cache_.empty() && (cache_.size() >= kMaxCachedEntries || cachedBytes_ + bytes > kMaxCachedBytes)) {
        cachedBytes_ -= cache_.back().bytes;
        cacheIndex_.erase(cache_.back().url);
        cache_.pop_back();
    }
    cache_.push_front(CachedSprite{url, texture, bytes});
    cacheIndex_[url] = cache_.begin();
    cachedBytes_ += bytes;
}

void SpriteDownloadMgr::Cancel(Ticket ticket) {
    auto asked = ticketUrls_.find(ticket);
    if (asked == ticketUrls_.end()) return;
    const std::string url = std::move(asked->second);
    ticketUrls_.erase(asked);
    auto found = downloads_.find(url);
    if (found == downloads_.end()) return;  // being answered right now
    Download& download = found->second;
    std::erase_if(download.waiters, [ticket](const Waiter& waiter) { return waiter.ticket == ticket; });
    // A Keep download runs on without waiters to fill the cache; a Skip one is erased, and its
    // request with it.
    if (download.waiters.empty() && download.caching == SpriteCaching::Skip) downloads_.erase(found);
}

void SpriteDownloadMgr::Dispose() {
    Clear();
    Singleton::Dispose();
}

void SpriteDownloadMgr::Clear() {
    // Moved out before the requests go: destroying one cancels it, and
    // nothing of this manager may be touched half cleared.
    std::map<std::string, Download> dropped = std::move(downloads_);
    // A moved-from map is valid but its content is unspecified, hence the explicit clear.
    downloads_.clear();
    ticketUrls_.clear();
    cacheIndex_.clear();
    cache_.clear();
    cachedBytes_ = 0;
    dropped.clear();
}

}  // namespace ZendricCore
