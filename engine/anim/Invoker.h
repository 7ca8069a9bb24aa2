#pragma once
// The delayed and repeated invocation scheduler: runs actions after a delay,
// after a number of frames, repeatedly at an interval, or as a sequence of
// actions and waits. Jobs carry tags by which they are killed, paused and
// resumed together.
//
// Invoker lives on its own root scene object "[Invoker]" (it survives scene
// loads), created on first use, and runs due jobs in its update, in the order
// they fall due (jobs due at the same time in scheduling order). Delays count
// in scaled game time unless the scheduler or the job is set to the unscaled
// clock; a job scheduled during a frame runs at the earliest in the next one.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

struct InvokeJobState;
struct InvokeSequenceState;

// A weak handle to one scheduled job.
class InvokeJob {
public:
    InvokeJob() = default;
    bool active() const;  // scheduled, neither done nor killed
    bool paused() const;
    const std::string& tag() const;
    void Kill();
    void Pause();
    void Resume();
    // Count the job's waits on the unscaled clock.
    InvokeJob& SetUnscaled(bool unscaled = true);

private:
    friend class Invoker;
    explicit InvokeJob(std::weak_ptr<InvokeJobState> s) : state_(std::move(s)) {}
    std::weak_ptr<InvokeJobState> state_;
};

// Actions and waits run one after another by Invoker::RunSequence.
class InvokeSequence {
public:
    InvokeSequence();
    InvokeSequence& AddAction(std::function<void()> action);
    InvokeSequence& AddDelay(float seconds);
    size_t size() const;

private:
    friend class Invoker;
    std::shared_ptr<InvokeSequenceState> state_;
};

class Invoker : public Component {
public:
    static constexpr const char* kRootName = "[Invoker]";

    static Invoker& Instance();
    static Invoker* Find();

    Invoker();
    ~Invoker() override;

    // The option selects the clock of delays: 1 scaled game time (the default),
    // 0 unscaled time.
    void Init(int option);
    bool usesScaledTime() const { return scaledTime_; }

    // A tag no other call of this scheduler has returned.
    std::string CreateTag();

    // Runs the action once after `delay` seconds (0: the next frame).
    InvokeJob Run(float delay, std::function<void()> action, std::string tag = {});
    // The same for an action taking a value; the value is captured now.
    template <typename T, typename F>
    requires std::is_invocable_v<F&, T&> InvokeJob Run(float delay, F action, T value, std::string tag = {}) {
        return Run(delay,
                   std::function<void()>(
                       [action = std::move(action), value = std::move(value)]() mutable { action(value); }),
                   std::move(tag));
    }
    // Runs after `delay`, then every `interval` seconds; `times` runs in all, -1 without end.
    InvokeJob RunRepeating(float delay, float interval, int times, std::function<void()> action,
                           std::string tag = {});
    // Runs after that many frames (1: the next frame).
    InvokeJob RunAfterFrames(int frames, std::function<void()> action, std::string tag = {});
    // Starts a sequence after `delay`; later changes to the sequence do not reach the job.
    InvokeJob RunSequence(const InvokeSequence& sequence, float delay = 0, std::string tag = {});
    InvokeSequence CreateSequence() { return InvokeSequence(); }

    // Each returns the number of jobs it touched.
    int Kill(const std::vector<std::string>& tags);
    int KillAll();
    int Pause(const std::vector<std::string>& tags);
    int Resume(const std::vector<std::string>& tags);

    int activeCount() const;
    // Seconds the scheduler has run, on the scaled or the unscaled clock.
    double Now(bool unscaled) const;

    void Update() override;

private:
    InvokeJob Add(std::shared_ptr<InvokeJobState> job);

    std::vector<std::shared_ptr<InvokeJobState>> jobs_;
    double scaledNow_ = 0;
    double unscaledNow_ = 0;
    bool scaledTime_ = true;
    int tagCounter_ = 0;
    long long order_ = 0;
};

}  // namespace engine
