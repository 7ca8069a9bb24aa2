#pragma once
// Named profiler samples around pieces of work.
//
// The markers go to a marker sink: the profiler that records them installs
// one with SetMarkerSink; without a sink the markers cost a test and nothing
// more. Samplers are created only while the shared switch is on.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace ZendricCore {

// Receives the begin and end of each named marker, on the thread that runs the work.
struct ProfilerMarkerSink {
    std::function<void(std::string_view name)> begin;
    std::function<void(std::string_view name)> end;
};

// A named sampler: Begin and End mark one sample each time.
class ProfilerSampler {
public:
    explicit ProfilerSampler(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void Begin() const;
    void End() const;

private:
    std::string name_;
};

class ProfilingSampleUtil {
public:
    ProfilingSampleUtil() = delete;

    // Allows samplers to be created (on by default).
    static inline bool IsSamplerEnabled = true;

    static void SetMarkerSink(ProfilerMarkerSink sink);
    static void ClearMarkerSink() { SetMarkerSink({}); }

    // Begins a marker named `name`, runs the action and ends the marker; the
    // marker is ended as well when the action throws, and the exception goes on.
    template <typename Action>
    static decltype(auto) RunSampled(std::string_view name, Action&& action) {
        struct Marker {
            std::string_view name;
            explicit Marker(std::string_view n) : name(n) { BeginMarker(name); }
            ~Marker() { EndMarker(name); }
            Marker(const Marker&) = delete;
            Marker& operator=(const Marker&) = delete;
        } marker(name);
        return std::forward<Action>(action)();
    }

    // A new sampler named `name` while the switch is on, else nothing. The
    // context object is not used.
    static std::unique_ptr<ProfilerSampler> CreateSampler(std::string_view name,
                                                          const void* context = nullptr);

    // Kept for callers that mark samples by hand; they do nothing.
    static void BeginSample(std::string_view /*name*/, const void* /*context*/ = nullptr) {}
    static void EndSample(const ProfilerSampler* /*sampler*/ = nullptr) {}

    static void BeginMarker(std::string_view name);
    static void EndMarker(std::string_view name);
};

}  // namespace ZendricCore
