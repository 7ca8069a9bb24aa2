/*
 * Answers the client's calls to native code without a phone and sends callbacks back into the
 * scene. A call is recorded, then looked up by its full name, first among the scripted answers and
 * then among the defaults, and its result is converted to the type the caller asked for. Callbacks
 * wait in a queue that the host's frame start empties. One mutex guards the tables, the record,
 * the queue and the toast, and it is not held while an answer or a receiver runs, so these may use
 * the layer themselves.
 */
#include "engine/native/NativeBridge.h"

#include <charconv>

#include "engine/scene/Host.h"
#include "engine/log/Log.h"
#include "engine/native/NativeTextCipher.h"

namespace engine {

namespace {

// Does not own the layer; the constructor sets it and the destructor clears it.
NativeLayer* g_current = nullptr;

// Writes the shortest text that reads back as the same number, whatever the locale: 0.5f gives
// "0.5". The 64 characters are ample, as the longest 64-bit whole number takes 20. to_chars adds
// no terminator, so the end pointer bounds the text.
std::string NumberText(auto value) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

const char* ValueTypeName(const NativeValue& v) {
    // The numbers follow the order of NativeValue's alternatives; a change there must be repeated
    // here or the log names the wrong type.
    switch (v.index()) {
        case 0: return "nothing";
        case 1: return "bool";
        case 2: return "int";
        case 3: return "long";
        case 4: return "float";
        default: return "text";
    }
}

// The answer converted to the asked type; widening between whole numbers and
// from whole numbers to float is allowed, anything else is a mismatch.
bool Convert(const NativeValue& in, NativeType type, NativeValue& out) {
    switch (type) {
        // A void call accepts whatever the answer gave and drops it.
        case NativeType::Void: out = std::monostate{}; return true;
        case NativeType::Bool:
            if (auto* b = std::get_if<bool>(&in)) { out = *b; return true; }
            return false;
        case NativeType::Int:
            if (auto* i = std::get_if<int32_t>(&in)) { out = *i; return true; }
            // A long passes as an int only when it fits: 2147483647 is taken, 2147483648 is a
            // mismatch instead of being cut off.
            if (auto* l = std::get_if<int64_t>(&in); l && *l >= INT32_MIN && *l <= INT32_MAX) {
                out = static_cast<int32_t>(*l);
                return true;
            }
            return false;
        case NativeType::Long:
            // Widened explicitly so that `out` holds the 64-bit alternative; with the 32-bit one
            // CallLong's std::get would throw.
            if (auto* i = std::get_if<int32_t>(&in)) { out = int64_t{*i}; return true; }
            if (auto* l = std::get_if<int64_t>(&in)) { out = *l; return true; }
            return false;
        case NativeType::Float:
            if (auto* f = std::get_if<float>(&in)) { out = *f; return true; }
            // Large whole numbers lose precision here: 16777217 becomes 16777216 as a float.
            if (auto* i = std::get_if<int32_t>(&in)) { out = static_cast<float>(*i); return true; }
            if (auto* l = std::get_if<int64_t>(&in)) { out = static_cast<float>(*l); return true; }
            return false;
        case NativeType::Text:
            if (auto* s = std::get_if<std::string>(&in)) { out = *s; return true; }
            return false;
    }
    return false;
}

// A missing argument reads as an empty text, so answers need not check how many they were given.
std::string ArgAt(const NativeArgs& args, size_t index) {
    return index < args.size() ? NativeArgText(args[index]) : std::string();
}

}  // namespace

const char* NativeTypeName(NativeType type) {
    switch (type) {
        case NativeType::Void: return "void";
        case NativeType::Bool: return "bool";
        case NativeType::Int: return "int";
        case NativeType::Long: return "long";
        case NativeType::Float: return "float";
        case NativeType::Text: return "text";
    }
    return "void";
}

// The neutral value for a type, used when a call has no answer or one of the wrong type. Each case
// returns exactly the alternative that the typed Call functions take out with std::get.
NativeValue QuietAnswer(NativeType type) {
    switch (type) {
        case NativeType::Void: return std::monostate{};
        case NativeType::Bool: return false;
        case NativeType::Int: return int32_t{0};
        case NativeType::Long: return int64_t{0};
        case NativeType::Float: return 0.0f;
        case NativeType::Text: return std::string();
    }
    return std::monostate{};
}

std::string NativeArgText(const NativeArg& arg) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Text passes through unchanged. Bool needs its own branch before the numbers, because
            // std::to_chars does not accept one.
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else {
                return NumberText(v);
            }
        },
        arg);
}

// ---- life ----

NativeLayer::NativeLayer(Host& host)
    : host_(host), textCipher_(std::make_unique<NativeTextCipher>(host.app().persistentDataPath / NativeTextCipher::KeyFileName)) {
    if (g_current) EngineLog::Error("[NativeLayer] a second native layer was created while another exists; it replaces the first");
    g_current = this;
    // The defaults are in place before the frame callback is registered. Many of them capture this
    // layer, as the callback does, so neither may outlive it.
    InstallDefaults();
    frameCallbackId_ = host_.AddFrameCallback(FramePhase::FrameStart, [this] { DeliverCallbacks(); });
}

NativeLayer::~NativeLayer() {
    // The host may already be gone when the owner destroys them in the wrong order.
    if (Host::TryCurrent() == &host_) host_.RemoveCallback(frameCallbackId_);
    // When a newer layer has taken over, the older one's end leaves it registered.
    if (g_current == this) g_current = nullptr;
}

NativeLayer* NativeLayer::Current() { return g_current; }

// Joins the product word, an underscore and the short call name. Defaults are keyed by this full
// name, so scripts, calls and record queries must use it too.
std::string NativeLayer::FullName(std::string_view call) {
    std::string out = kProductWord;
    out += '_';
    out += call;
    return out;
}

// Makes a payload that picks its argument when the call happens, not when the default is
// installed.
NativeLayer::Payload NativeLayer::ArgPayload(size_t index) {
    return [index](const NativeArgs& args) { return ArgAt(args, index); };
}

// The answers of a phone with nothing special about it, matching what the
// client's own non-native channel answers where that is a fixed value.
void NativeLayer::InstallDefaults() {
    auto fixed = [this](std::string_view call, NativeValue v) {
        // The value lives inside the stored function and is copied out on each call.
        defaults_[FullName(call)] = [v = std::move(v)](const NativeArgs&) { return v; };
    };
    // For answers worked out at call time, so that they follow the host's present state.
    auto computed = [this](std::string_view call, Answer a) { defaults_[FullName(call)] = std::move(a); };

    // Device and application facts.
    fixed("lang", std::string("en"));
    fixed("dev_fac", std::string("dell"));
    // Kept as a 32-bit whole number, this can be asked for as int, long or float; asked for as
    // text it is a logged mismatch and gives an empty text.
    fixed("sdk_int", int32_t{26});
    fixed("dev_model", std::string("alien"));
    fixed("pg", std::string(kPackageName));
    fixed("ver_code", int32_t{1});
    computed("ver", [this](const NativeArgs&) -> NativeValue { return host_.app().version; });
    fixed("os_ver", std::string());
    fixed("channel", std::string());
    fixed("imsi", std::string());
    // The device's own id stands in for the Android id.
    computed("aid", [this](const NativeArgs&) -> NativeValue { return host_.device().uniqueIdentifier; });
    // The same value as "aid", so the two ids agree within one install.
    computed("umid", [this](const NativeArgs&) -> NativeValue { return host_.device().uniqueIdentifier; });
    fixed("idfa", std::string());
    fixed("hash", std::string());
    fixed("debug", true);
    fixed("buildType", int32_t{1});  // Debug
    fixed("network", std::string("wifi"));
    computed("isNetworkAvailable", [this](const NativeArgs&) -> NativeValue {
        return host_.device().reachability != NetworkReachability::NotReachable;
    });
    fixed("getCountry", std::string("test"));
    fixed("getFirebaseToken", std::string("headless-firebase-token"));
    fixed("firebaseIsLogin", true);
    fixed("getAdWords", std::string());
    computed("getAppName", [this](const NativeArgs&) -> NativeValue { return host_.app().productName; });
    fixed("isPreLoadIntersititialAd", true);
    fixed("isPreLoadVideoAdSuccess", true);

    // The native text cipher over (path, text, extra); only the text goes into it.
    computed("encryptedString", [this](const NativeArgs& a) -> NativeValue { return textCipher_->Encrypt(ArgAt(a, 1)); });
    computed("decryptedString", [this](const NativeArgs& a) -> NativeValue { return textCipher_->Decrypt(ArgAt(a, 1)); });

    // Calls whose outcome comes back as a callback complete at once, on the next frame.
    auto callback = [this, &computed](std::string_view call, std::string method, Payload payload) {
        // The stored answer owns its method name and payload, because the locals of
        // InstallDefaults are gone by the time it runs. It returns nothing, so such a call should
        // be made as void; any other type logs a mismatch and gets the quiet answer.
        computed(call, [this, method = std::move(method), payload = std::move(payload)](const NativeArgs& a) {
            SendCallback(kChannelObject, method, payload(a));
            return NativeValue{};
        });
    };
    // The caller's first argument comes back as the callback's payload, so the receiver can tell
    // which request has ended.
    callback("showInterstitialAd", "onInterstitialAdClose", ArgPayload(0));
    callback("showVideoAd", "onVideoAdRewarded", ArgPayload(0));
    callback("share", "shareSuccess", [](const NativeArgs&) { return std::string("true"); });

    // A toast is shown by the phone itself for a while; a newer one replaces it.
    computed("toast", [this](const NativeArgs& a) -> NativeValue {
        // Call has released the mutex before an answer runs, so it can be taken here.
        std::lock_guard lock(mutex_);
        toastText_ = ArgAt(a, 0);
        // Unscaled time lets the toast run out even while game time is paused.
        toastShownAt_ = host_.time().unscaledTime;
        return NativeValue{};
    });
}

std::string NativeLayer::ShownToast() const {
    std::lock_guard lock(mutex_);
    // The toast is gone from the moment its age reaches kToastSeconds, and an empty text counts as
    // no toast.
    if (toastText_.empty() || host_.time().unscaledTime - toastShownAt_ >= kToastSeconds) return {};
    return toastText_;
}

// ---- the bridge ----

NativeLayer::Answer NativeLayer::FindAnswer(const std::string& name) const {
    // Returns a copy, so an answer may replace or remove its own script while it is running. A
    // scripted empty function still hides the default and leads to the quiet answer.
    std::lock_guard lock(mutex_);
    if (auto it = scripts_.find(name); it != scripts_.end()) return it->second;
    if (auto it = defaults_.find(name); it != defaults_.end()) return it->second;
    return {};
}

NativeValue NativeLayer::Call(std::string_view name, NativeType type, NativeArgs args) {
    const std::string key(name);
    {
        std::lock_guard lock(mutex_);
        // Keeps the record bounded by dropping the oldest call once it is full.
        if (calls_.size() == kRecordedCalls) calls_.pop_front();
        // Recorded before the answer is looked up, so calls that fail or have no answer appear
        // too. The arguments are copied because the answer still needs them.
        calls_.push_back({key, args, type});
    }
    // The answer runs unlocked: it may script, record or send callbacks itself.
    const Answer answer = FindAnswer(key);
    // An unknown call is not an error: nothing is logged, and an int call simply gets 0.
    if (!answer) return QuietAnswer(type);
    const NativeValue raw = answer(args);  // NativeCallError goes to the caller
    NativeValue out;
    // For instance, a bool answer to an int call is logged and gives 0.
    if (!Convert(raw, type, out)) {
        EngineLog::Error("[NativeLayer] " + key + " answered " + ValueTypeName(raw) + " where " +
                         NativeTypeName(type) + " was asked; the quiet answer is used");
        return QuietAnswer(type);
    }
    return out;
}

void NativeLayer::CallVoid(std::string_view name, NativeArgs args) { Call(name, NativeType::Void, std::move(args)); }

bool NativeLayer::CallBool(std::string_view name, NativeArgs args) {
    // This std::get cannot miss: Call returns either a converted value or the quiet answer, and
    // both hold the asked alternative. The same holds for the typed calls below.
    return std::get<bool>(Call(name, NativeType::Bool, std::move(args)));
}

int32_t NativeLayer::CallInt(std::string_view name, NativeArgs args) {
    return std::get<int32_t>(Call(name, NativeType::Int, std::move(args)));
}

int64_t NativeLayer::CallLong(std::string_view name, NativeArgs args) {
    return std::get<int64_t>(Call(name, NativeType::Long, std::move(args)));
}

float NativeLayer::CallFloat(std::string_view name, NativeArgs args) {
    return std::get<float>(Call(name, NativeType::Float, std::move(args)));
}

std::string NativeLayer::CallText(std::string_view name, NativeArgs args) {
    return std::get<std::string>(Call(name, NativeType::Text, std::move(args)));
}

// ---- scripting ----

void NativeLayer::Script(std::string name, NativeValue value) {
    // Wraps the value in a function and passes it to the other overload, which does the locking.
    Script(std::move(name), Answer([v = std::move(value)](const NativeArgs&) { return v; }));
}

void NativeLayer::Script(std::string name, Answer answer) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier script of that name; the default underneath is untouched and shows again
    // after Unscript.
    scripts_[std::move(name)] = std::move(answer);
}

void NativeLayer::ScriptCallback(std::string name, std::string object, std::string method, Payload payload,
                                 NativeValue answer) {
    Script(std::move(name), Answer([this, object = std::move(object), method = std::move(method),
                                    payload = std::move(payload), answer = std::move(answer)](const NativeArgs& a) {
               // The callback is queued before the call returns but delivered only at a later
               // frame start, so the caller has its answer first. Without a payload function the
               // receiver gets an empty text.
               SendCallback(object, method, payload ? payload(a) : std::string());
               return answer;
           }));
}

void NativeLayer::ScriptFailure(std::string name, std::string message) {
    Script(std::move(name), Answer([message = std::move(message)](const NativeArgs&) -> NativeValue {
               // Thrown on each call until the script is removed or replaced. It passes through
               // Call to the caller, with no quiet answer in its place.
               throw NativeCallError(message);
           }));
}

void NativeLayer::Unscript(const std::string& name) {
    std::lock_guard lock(mutex_);
    scripts_.erase(name);
}

void NativeLayer::ClearScripts() {
    std::lock_guard lock(mutex_);
    // Only the scripts go; defaults, the call record and queued callbacks stay.
    scripts_.clear();
}

bool NativeLayer::HasDefault(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return defaults_.count(name) > 0;
}

// ---- the call record ----

std::vector<NativeCall> NativeLayer::Calls() const {
    std::lock_guard lock(mutex_);
    // A copy, oldest call first, that later calls do not change.
    return {calls_.begin(), calls_.end()};
}

std::vector<NativeCall> NativeLayer::CallsNamed(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::vector<NativeCall> out;
    for (const auto& c : calls_) {
        if (c.name == name) out.push_back(c);
    }
    return out;
}

int NativeLayer::CallCount(std::string_view name) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    // Counts only what the record still holds; calls pushed out by newer ones, or cleared, are
    // missing from the number.
    for (const auto& c : calls_) n += c.name == name ? 1 : 0;
    return n;
}

void NativeLayer::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

// ---- callbacks ----

void NativeLayer::SendCallback(std::string object, std::string method, std::string payload) {
    // Only queues the message, so it can be called from inside an answer; the receiver is looked
    // up at delivery.
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(object), std::move(method), std::move(payload)});
}

size_t NativeLayer::pendingCallbacks() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void NativeLayer::DeliverCallbacks() {
    std::vector<Message> batch;
    {
        std::lock_guard lock(mutex_);
        // Takes the whole queue in one step and frees the mutex before any receiver runs, since a
        // receiver may make calls that lock it again.
        batch.swap(queue_);
    }
    // Messages sent while this batch is delivered wait for the next frame.
    for (const auto& m : batch) {
        // Looked up anew for each message, so an object created or removed by an earlier message
        // of the batch is taken into account.
        SceneObject* target = host_.Find(m.object);
        if (!target) {
            EngineLog::Error("[NativeLayer] callback " + m.method + " dropped: no object named '" + m.object + "'");
            // An undeliverable message is dropped, not tried again, and the rest of the batch
            // still goes out.
            continue;
        }
        if (!target->SendMessage(m.method, m.payload)) {
            EngineLog::Error("[NativeLayer] callback " + m.method + " dropped: object '" + m.object +
                             "' has no receiver for it");
        }
    }
}

}  // namespace engine
