#pragma once
// The native bridge and a scripted stand-in for the phone's native layer.
//
// On a phone the client calls named methods of the activity object through the
// engine's bridge and the native layer answers either with a return value or,
// later and from any of its threads, with a message "object, method, text" sent
// to a named scene object. Here no native layer exists, so NativeLayer plays
// it: every call is recorded (the latest kRecordedCalls of them, so that a
// client playing for hours keeps a record of fixed size), answered from a
// table (tests script answers; the rest get the defaults below or the quiet
// answer of the asked type), and callback messages are queued under a lock
// and delivered on the main thread at the start of the next frame, in sending
// order, to the components of the object with that name (Component::OnMessage).
//
// The defaults are those of a plain device: fixed device and application facts
// (language "en", API level 26, debug build, ...); "encryptedString" and
// "decryptedString" (path, text, extra) encipher and decipher the text with the
// native layer's own authenticated cipher (NativeTextCipher: AES-256-GCM under a
// key kept per installation in the persistent-data folder, Base64 text), and a
// text that does not decipher fails as a native exception (NativeCallError);
// "showVideoAd", "showInterstitialAd" and "share" complete at once by sending
// their callback to "[Channel]".
//
// The bridge takes the full method name, e.g. "quorlantix_debug"; the client
// builds it from its product word. One NativeLayer is current at a time
// (NativeLayer::Current()); create it after the host and destroy it before.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Host;
class NativeTextCipher;

// One argument of a bridge call, as the bridge boxes it.
using NativeArg = std::variant<bool, int32_t, int64_t, float, double, std::string>;
using NativeArgs = std::vector<NativeArg>;

// The result type a call asks for.
enum class NativeType { Void, Bool, Int, Long, Float, Text };
const char* NativeTypeName(NativeType type);

// An answer of the native layer; monostate is "nothing".
using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string>;

// The answer a call of the type gets when nothing else answers: nothing,
// false, 0, 0, 0 or an empty text.
NativeValue QuietAnswer(NativeType type);

// Text of an argument: "true"/"false", decimal numbers, or the text itself.
std::string NativeArgText(const NativeArg& arg);

// One recorded call.
struct NativeCall {
    std::string name;
    NativeArgs args;
    NativeType type = NativeType::Void;
};

// A failing native method (missing method, native exception). Bridge calls
// throw it; the client's channel catches and logs it.
class NativeCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NativeLayer {
public:
    // Computes the answer of a call from its arguments. May send callbacks, and
    // may throw NativeCallError to act as a failing native method.
    using Answer = std::function<NativeValue(const NativeArgs&)>;
    // Builds a callback payload from the call's arguments.
    using Payload = std::function<std::string(const NativeArgs&)>;

    // The product word the defaults are keyed under: "quorlantix" + "_" + call name.
    static constexpr const char* kProductWord = "quorlantix";
    // The scene object the client's channel receives native callbacks on.
    static constexpr const char* kChannelObject = "[Channel]";
    // The package name the stand-in reports as installed.
    static constexpr const char* kPackageName = "com.tormavel.quorlantix";
    // The engine's Android player class: its current activity is the object
    // whose methods the bridge calls.
    static constexpr const char* kPlayerActivityClass = "com.quorlantix.engine.PlayerActivity";
    // How many of the latest calls the record keeps; older ones are dropped first.
    static constexpr size_t kRecordedCalls = 256;
    // How long a toast stays on the phone's screen (a short toast), on the
    // host's unscaled clock, so a paused game does not keep it up.
    static constexpr float kToastSeconds = 2.0f;

    explicit NativeLayer(Host& host);
    ~NativeLayer();
    NativeLayer(const NativeLayer&) = delete;
    NativeLayer& operator=(const NativeLayer&) = delete;

    // The living native layer, or null when there is none (as off the phone).
    static NativeLayer* Current();

    // ---- the bridge (main thread) ----
    // Calls a method of the activity object by its full name. The answer comes
    // from the script, else the default table, else QuietAnswer(type); an answer
    // of another type than asked is logged and replaced by the quiet answer.
    NativeValue Call(std::string_view name, NativeType type, NativeArgs args = {});
    void CallVoid(std::string_view name, NativeArgs args = {});
    bool CallBool(std::string_view name, NativeArgs args = {});
    int32_t CallInt(std::string_view name, NativeArgs args = {});
    int64_t CallLong(std::string_view name, NativeArgs args = {});
    float CallFloat(std::string_view name, NativeArgs args = {});
    std::string CallText(std::string_view name, NativeArgs args = {});

    // ---- scripting (tests) ----
    void Script(std::string name, NativeValue value);
    void Script(std::string name, Answer answer);
    // A call that answers `answer` and sends the callback object.method(payload);
    // an empty payload function sends an empty text.
    void ScriptCallback(std::string name, std::string object, std::string method, Payload payload = {},
                        NativeValue answer = {});
    // A call that fails with NativeCallError(message).
    void ScriptFailure(std::string name, std::string message);
    // Back to the default answer (or the quiet one).
    void Unscript(const std::string& name);
    void ClearScripts();
    // Whether a default answer exists for the full name.
    bool HasDefault(const std::string& name) const;
    // The full name of a call: product word, "_" and the call name.
    static std::string FullName(std::string_view call);
    // A payload of the call's argument at index (empty when absent).
    static Payload ArgPayload(size_t index);

    // ---- what the phone shows of its own ----
    // The text of the latest "toast" call while it is on screen, else empty:
    // the terminal picture draws it where the phone would.
    std::string ShownToast() const;

    // ---- the call record (tests): the latest kRecordedCalls calls, oldest first ----
    std::vector<NativeCall> Calls() const;
    std::vector<NativeCall> CallsNamed(std::string_view name) const;
    int CallCount(std::string_view name) const;
    void ClearCalls();

    // ---- callbacks (any thread) ----
    // Queues object.method(payload) for delivery at the start of the next frame.
    void SendCallback(std::string object, std::string method, std::string payload = {});
    size_t pendingCallbacks() const;

private:
    struct Message {
        std::string object;
        std::string method;
        std::string payload;
    };

    void InstallDefaults();
    void DeliverCallbacks();
    Answer FindAnswer(const std::string& name) const;

    Host& host_;
    int frameCallbackId_ = 0;
    std::unique_ptr<NativeTextCipher> textCipher_;  // safe from any thread on its own

    mutable std::mutex mutex_;  // guards everything below
    std::map<std::string, Answer, std::less<>> scripts_;
    std::map<std::string, Answer, std::less<>> defaults_;
    std::deque<NativeCall> calls_;
    std::vector<Message> queue_;
    std::string toastText_;
    float toastShownAt_ = 0;
};

}  // namespace engine
