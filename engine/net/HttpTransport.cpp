#include "engine/net/HttpTransport.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/net/LoggedAddress.h"
#include "engine/net/UrlScheme.h"
#include "engine/net/NetSettings.h"
#include "engine/net/ServiceThread.h"

namespace engine {

namespace fs = std::filesystem;

struct HttpGet::Shared {
    // Filled by the network thread, taken by the main thread.
    struct Mail {
        std::optional<std::pair<int64_t, int64_t>> progress;  // the latest (received, total)
        std::optional<HttpResult> result;
    };
    ServiceThread::HandOff<Mail> mail;

    // Main thread only.
    HttpGet* owner = nullptr;

    void PostResult(HttpResult r) {
        mail.Post([&](Mail& m) { m.result = std::move(r); });
    }
};

namespace {

long ToMillis(float seconds) {
    return static_cast<long>(static_cast<double>(seconds) * 1000.0 + 0.5);
}

struct Transfer {
    // First, so that it is given back last, after the partial file is removed.
    ServiceThread::KeepAlive keepAlive;
    uint64_t id = 0;
    HttpGetOptions options;
    std::string authorities;
    float connectTimeout = 0;
    float timeout = 0;
    std::shared_ptr<HttpGet::Shared> shared;

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::FILE* file = nullptr;
    fs::path partPath;
    Bytes body;
    int64_t received = 0;
    bool tooLarge = false;
    std::string writeError;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // The last progress reported; a report goes out only when it changes.
    int64_t reportedReceived = 0;
    int64_t reportedTotal = -1;

    void ReportProgress(int64_t got, int64_t expected) {
        if (got == reportedReceived && expected == reportedTotal) return;
        reportedReceived = got;
        reportedTotal = expected;
        shared->mail.Post([&](HttpGet::Shared::Mail& m) { m.progress.emplace(got, expected); });
    }

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
        if (file) std::fclose(file);
        if (!partPath.empty()) {
            std::error_code ec;
            fs::remove(partPath, ec);
        }
    }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->options.maxBytes > 0 && t->received + static_cast<int64_t>(n) > t->options.maxBytes) {
        t->tooLarge = true;
        return 0;  // anything but n aborts the transfer
    }
    if (t->file) {
        if (std::fwrite(data, 1, n, t->file) != n) {
            t->writeError = "writing " + t->partPath.string() + " failed";
            return 0;
        }
    } else {
        t->body.insert(t->body.end(), data, data + n);
    }
    t->received += static_cast<int64_t>(n);
    return n;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    t->ReportProgress(static_cast<int64_t>(now), total > 0 ? static_cast<int64_t>(total) : -1);
    return 0;
}

// The network thread of every HTTP transfer. It runs while a transfer exists
// and ends by itself after the last one is done.
class HttpService {
public:
    // Lives to the end of the process: a transfer may finish after static destructors ran.
    static HttpService& Get() {
        static HttpService* service = new HttpService();
        return *service;
    }

    void Add(std::unique_ptr<Transfer> t) {
        std::lock_guard lock(mutex_);
        t->keepAlive = thread_.Acquire();
        adds_.push_back(std::move(t));
        if (wakeable_) curl_multi_wakeup(wakeable_);
    }

    void Cancel(uint64_t id) {
        std::lock_guard lock(mutex_);
        cancels_.push_back(id);
        if (wakeable_) curl_multi_wakeup(wakeable_);
    }

    bool WaitIdle(std::chrono::milliseconds timeout) { return thread_.WaitForEnd(timeout); }

private:
    HttpService() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    // One round of the network thread: takes the new transfers and the
    // cancellations, moves every transfer on and hands over the finished ones,
    // then polls for at most a second. The multi handle (and its connection
    // cache) lasts while transfers follow one another without a gap.
    void RunRound() {
        if (!multi_) {
            multi_ = curl_multi_init();
            std::lock_guard lock(mutex_);
            wakeable_ = multi_;
        }
        std::vector<std::unique_ptr<Transfer>> adds;
        std::vector<uint64_t> cancels;
        {
            std::lock_guard lock(mutex_);
            adds.swap(adds_);
            cancels.swap(cancels_);
        }
        for (auto& t : adds) {
            if (!multi_) {
                t->writeError = "the network could not be started";
                Complete(*t, CURLE_FAILED_INIT);
            } else if (Setup(*t)) {
                CURL* easy = t->easy;
                curl_multi_add_handle(multi_, easy);
                active_.emplace(easy, std::move(t));
            } else {
                Complete(*t, CURLE_FAILED_INIT);
            }
        }
        for (uint64_t id : cancels) {
            for (auto it = active_.begin(); it != active_.end(); ++it) {
                if (it->second->id != id) continue;
                curl_multi_remove_handle(multi_, it->first);
                active_.erase(it);  // removes the partial file
                break;
            }
        }
        if (multi_) {
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = active_.find(msg->easy_handle);
                if (it == active_.end()) continue;
                const CURLcode code = msg->data.result;
                curl_multi_remove_handle(multi_, it->first);
                Complete(*it->second, code);
                active_.erase(it);
            }
        }
        bool idle = false;
        {
            std::lock_guard lock(mutex_);
            idle = active_.empty() && adds_.empty();
            if (idle) {
                cancels_.clear();  // of transfers that are over already
                wakeable_ = nullptr;
            }
        }
        if (idle) {
            if (multi_) curl_multi_cleanup(multi_);
            multi_ = nullptr;
        } else if (multi_) {
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
    }

    static bool Setup(Transfer& t) {
        t.easy = curl_easy_init();
        if (!t.easy) {
            t.writeError = "the transfer could not be created";
            return false;
        }
        if (!t.options.destination.empty()) {
            std::error_code ec;
            const fs::path folder = t.options.destination.parent_path();
            if (!folder.empty()) fs::create_directories(folder, ec);
            t.partPath = t.options.destination;
            t.partPath += ".part" + std::to_string(t.id);
            t.file = std::fopen(t.partPath.c_str(), "wb");
            if (!t.file) {
                t.writeError = "cannot create " + t.partPath.string();
                t.partPath.clear();
                return false;
            }
        }
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, t.options.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // A secure request never follows a redirect to a plain one: only a
        // plain request may, and any other address (one whose scheme cannot
        // be read included) keeps to https.
        const bool plain = UrlScheme(t.options.url) == "http";
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, plain ? "http,https" : "https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "quorlantix-host");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ToMillis(t.connectTimeout));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ToMillis(t.timeout));
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // A request written in pieces must not wait for the server's delayed
        // acknowledgement; without it the transfer still works, only slower.
        if (const CURLcode noDelay = curl_easy_setopt(e, CURLOPT_TCP_NODELAY, 1L); noDelay != CURLE_OK)
            EngineLog::Warning("[HttpGet] " + LoggedAddress(t.options.url) +
                               ": TCP_NODELAY cannot be asked for: " + curl_easy_strerror(noDelay));
        if (!t.authorities.empty()) {
            std::error_code ec;
            if (fs::is_directory(t.authorities, ec)) {
                curl_easy_setopt(e, CURLOPT_CAPATH, t.authorities.c_str());
            } else {
                curl_easy_setopt(e, CURLOPT_CAINFO, t.authorities.c_str());
            }
        }
        if (t.options.maxBytes > 0) {
            // Refused from the announced length already, before any body arrives.
            curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.options.maxBytes));
        }
        for (const auto& [name, value] : t.options.headers) {
            t.headerList = curl_slist_append(t.headerList, (name + ": " + value).c_str());
        }
        if (const auto& post = t.options.post) {
            // The body stays in the transfer's options until the transfer is gone.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post->data.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, post->data.c_str());
            t.headerList = curl_slist_append(t.headerList, ("Content-Type: " + post->contentType).c_str());
            // No waiting for a "100 Continue" that many servers never send.
            t.headerList = curl_slist_append(t.headerList, "Expect:");
        }
        if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        return true;
    }

    static void Complete(Transfer& t, CURLcode code) {
        HttpResult r;
        if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
        r.bytesReceived = t.received;
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            r.error =
                "the response is larger than the limit of " + std::to_string(t.options.maxBytes) + " bytes";
        } else if (!t.writeError.empty()) {
            r.error = t.writeError;
        } else if (code == CURLE_HTTP_RETURNED_ERROR ||
                   (code == CURLE_OK && (r.status < 200 || r.status > 299))) {
            r.error = "HTTP status " + std::to_string(r.status);
        } else if (code != CURLE_OK) {
            r.error = curl_easy_strerror(code);
            if (t.errorBuffer[0] != '\0') r.error += std::string(": ") + t.errorBuffer;
        }
        if (r.error.empty() && t.file) {
            const bool flushed = std::fflush(t.file) == 0;
            std::fclose(t.file);
            t.file = nullptr;
            std::error_code ec;
            if (flushed) fs::rename(t.partPath, t.options.destination, ec);
            if (!flushed || ec) {
                r.error =
                    "saving " + t.options.destination.string() + " failed" + (ec ? ": " + ec.message() : "");
            } else {
                t.partPath.clear();
                r.file = t.options.destination;
            }
        }
        r.ok = r.error.empty();
        if (r.ok && t.options.destination.empty()) r.body = std::move(t.body);
        if (!r.ok) EngineLog::Warning("[HttpGet] " + LoggedAddress(t.options.url) + ": " + r.error);
        t.ReportProgress(t.received, r.ok ? t.received : -1);
        t.shared->PostResult(std::move(r));
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> adds_;
    std::vector<uint64_t> cancels_;
    CURLM* wakeable_ = nullptr;  // the thread's multi handle while it has one, for wake-ups

    // The network thread's own.
    CURLM* multi_ = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active_;

    // Last: it ends the thread before the state the rounds use goes.
    ServiceThread thread_{"HttpGet", {.round = [this] { RunRound(); }}};
};

std::atomic<uint64_t> g_nextId{1};

}  // namespace

HttpGet::HttpGet(HttpGetOptions options)
    : options_(std::move(options)), shared_(std::make_shared<Shared>()) {}

HttpGet::~HttpGet() {
    Cancel();
}

bool HttpGet::Start(DoneHandler onDone, ProgressHandler onProgress) {
    if (started_) return false;
    shared_->owner = this;
    if (!pump_.Start([shared = shared_] { Drain(shared); })) {
        EngineLog::Error("[HttpGet] no host is running: cannot get " + LoggedAddress(options_.url));
        shared_->owner = nullptr;
        return false;
    }
    started_ = true;
    onDone_ = std::move(onDone);
    onProgress_ = std::move(onProgress);
    id_ = g_nextId.fetch_add(1);

    auto t = std::make_unique<Transfer>();
    t->id = id_;
    t->options = options_;
    t->authorities = NetSettings::TrustedAuthorities;
    t->connectTimeout = options_.connectTimeout > 0 ? options_.connectTimeout : NetSettings::ConnectTimeout;
    t->timeout = options_.timeout > 0 ? options_.timeout : NetSettings::RequestTimeout;
    t->shared = shared_;
    // A refused request still ends through its done handler, on a later frame.
    const auto refuse = [this](const std::string& why) {
        EngineLog::Warning("[HttpGet] refused a request with a " + why);
        HttpResult r;
        r.error = why;
        shared_->PostResult(std::move(r));
        return true;
    };
    const auto bad = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    for (const auto& [name, value] : options_.headers) {
        if (name.empty() || name.find(':') != std::string::npos || bad(name) || bad(value))
            return refuse("bad request header");
    }
    if (options_.post && bad(options_.post->contentType)) return refuse("bad content type");
    HttpService::Get().Add(std::move(t));
    return true;
}

void HttpGet::Cancel() {
    shared_->owner = nullptr;
    pump_.Stop();
    if (started_ && !done_) HttpService::Get().Cancel(id_);
    done_ = true;
}

bool HttpGet::WaitForNetworkThread(std::chrono::milliseconds timeout) {
    return HttpService::Get().WaitIdle(timeout);
}

void HttpGet::Drain(const std::shared_ptr<Shared>& shared) {
    HttpGet* self = shared->owner;
    if (!self) return;
    Shared::Mail mail = shared->mail.Take();
    if (mail.progress && self->onProgress_) {
        auto fn = self->onProgress_;
        fn(mail.progress->first, mail.progress->second);
        self = shared->owner;  // the handler may have cancelled or dropped the request
        if (!self) return;
    }
    if (!mail.result) return;
    self->done_ = true;
    self->pump_.Stop();
    shared->owner = nullptr;
    auto fn = std::move(self->onDone_);
    self->onProgress_ = nullptr;
    if (fn) fn(*mail.result);
}

}  // namespace engine
