/*
 * Keeps a list of shared job states, which the Run functions fill and Update works through against
 * two running clocks. Handles hold weak pointers to the same states, so a handle goes inactive
 * once its job leaves the list. Killing only marks a job as done; Update removes marked jobs at
 * its end, which lets actions kill or schedule jobs while others are being run. A job is driven by
 * a due time, a due frame or a list of sequence entries.
 */
#include "engine/anim/Invoker.h"

#include <algorithm>

#include "engine/scene/Host.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Tolerance for rounding in the summed frame times: a job due at 1.0 runs when the clock reads
// 0.999995 instead of waiting another frame.
constexpr double kTimeEpsilon = 1e-5;
Invoker* g_invoker = nullptr;
}  // namespace

struct InvokeSequenceState {
    struct Entry {
        // An entry without an action is a wait of the given delay; Update tells the two kinds
        // apart by this alone.
        std::function<void()> action;
        double delay = 0;
    };
    std::vector<Entry> entries;
};

struct InvokeJobState {
    std::function<void()> action;
    std::string tag;
    bool unscaled = false;
    bool byFrames = false;
    double due = 0;  // on the job's clock
    int dueFrame = 0;
    double interval = 0;
    int timesLeft = 1;  // -1: without end
    std::vector<InvokeSequenceState::Entry> sequence;
    // Index of the next entry to process, kept between updates while the sequence waits.
    size_t sequenceIndex = 0;
    bool paused = false;
    // Seconds left on the job's clock, frozen by Pause and added to the current time by Resume.
    double pausedRemaining = 0;
    bool done = false;
    int createdFrame = 0;
    long long order = 0;
    // Set to null when the scheduler is destroyed; Pause, Resume and SetUnscaled need it to read
    // the clock.
    Invoker* owner = nullptr;
};

// ---- handles ----

bool InvokeJob::active() const {
    auto s = state_.lock();
    return s && !s->done;
}
bool InvokeJob::paused() const {
    auto s = state_.lock();
    return s && !s->done && s->paused;
}
const std::string& InvokeJob::tag() const {
    static const std::string kEmpty;
    auto s = state_.lock();
    return s ? s->tag : kEmpty;
}
void InvokeJob::Kill() {
    if (auto s = state_.lock()) s->done = true;
}

InvokeSequence::InvokeSequence() : state_(std::make_shared<InvokeSequenceState>()) {}
InvokeSequence& InvokeSequence::AddAction(std::function<void()> action) {
    state_->entries.push_back({std::move(action), 0});
    return *this;
}
InvokeSequence& InvokeSequence::AddDelay(float seconds) {
    state_->entries.push_back({nullptr, std::max(0.0f, seconds)});
    return *this;
}
size_t InvokeSequence::size() const {
    return state_->entries.size();
}

// ---- scheduler ----

void InvokeJob::Pause() {
    auto s = state_.lock();
    if (!s || s->done || s->paused || !s->owner) return;
    s->paused = true;
    s->pausedRemaining = s->due - s->owner->Now(s->unscaled);
}

void InvokeJob::Resume() {
    auto s = state_.lock();
    if (!s || s->done || !s->paused || !s->owner) return;
    s->paused = false;
    s->due = s->owner->Now(s->unscaled) + s->pausedRemaining;
}

InvokeJob& InvokeJob::SetUnscaled(bool unscaled) {
    auto s = state_.lock();
    if (!s || s->done || s->unscaled == unscaled || !s->owner) return *this;
    // The two clocks have unrelated readings, so the remaining wait is carried over, not the due
    // time. With 2 seconds left and the new clock at 50, the job becomes due at 52.
    const double remaining = s->due - s->owner->Now(s->unscaled);
    s->unscaled = unscaled;
    s->due = s->owner->Now(unscaled) + remaining;
    return *this;
}

Invoker* Invoker::Find() {
    Host* host = Host::TryCurrent();
    // The registered scheduler counts only while it is alive and belongs to the current host;
    // otherwise Instance creates a new one.
    if (!g_invoker || !host || !g_invoker->alive() || &g_invoker->owner()->host() != host) return nullptr;
    return g_invoker;
}

Invoker& Invoker::Instance() {
    if (Invoker* i = Find()) return *i;
    SceneObject* root = Host::Current().CreateObject(kRootName);
    root->MarkSurviveSceneLoad();
    // The constructor registers the new component in g_invoker, so the next Find returns it.
    return *root->AddComponent<Invoker>();
}

Invoker::Invoker() {
    g_invoker = this;
}

Invoker::~Invoker() {
    // A newer scheduler may have registered itself meanwhile, and its registration must stay.
    if (g_invoker == this) g_invoker = nullptr;
    for (auto& j : jobs_) j->owner = nullptr;
}

void Invoker::Init(int option) {
    if (option != 0 && option != 1) {
        EngineLog::Warning("[Invoker] Init option " + std::to_string(option) +
                           " is unknown; delays count in game time");
    }
    // Only jobs scheduled after this call are affected, because each takes its clock when it is
    // created.
    scaledTime_ = option != 0;
}

std::string Invoker::CreateTag() {
    return "invoke-" + std::to_string(++tagCounter_);
}

double Invoker::Now(bool unscaled) const {
    return unscaled ? unscaledNow_ : scaledNow_;
}

InvokeJob Invoker::Add(std::shared_ptr<InvokeJobState> job) {
    Host* host = owner() ? &owner()->host() : Host::TryCurrent();
    job->createdFrame = host ? host->time().frameCount : 0;
    job->order = ++order_;
    job->owner = this;
    jobs_.push_back(job);
    return InvokeJob(job);
}

InvokeJob Invoker::Run(float delay, std::function<void()> action, std::string tag) {
    return RunRepeating(delay, 0, 1, std::move(action), std::move(tag));
}

InvokeJob Invoker::RunRepeating(float delay, float interval, int times, std::function<void()> action,
                                std::string tag) {
    auto job = std::make_shared<InvokeJobState>();
    job->action = std::move(action);
    job->tag = std::move(tag);
    job->unscaled = !scaledTime_;
    job->due = Now(job->unscaled) + std::max(0.0f, delay);
    job->interval = std::max(0.0f, interval);
    // Any negative count means without end, and 0 is raised to 1, so the action runs at least
    // once.
    job->timesLeft = times < 0 ? -1 : std::max(1, times);
    return Add(std::move(job));
}

InvokeJob Invoker::RunAfterFrames(int frames, std::function<void()> action, std::string tag) {
    auto job = std::make_shared<InvokeJobState>();
    job->action = std::move(action);
    job->tag = std::move(tag);
    job->byFrames = true;
    Host* host = owner() ? &owner()->host() : Host::TryCurrent();
    job->dueFrame = (host ? host->time().frameCount : 0) + std::max(1, frames);
    return Add(std::move(job));
}

InvokeJob Invoker::RunSequence(const InvokeSequence& sequence, float delay, std::string tag) {
    auto job = std::make_shared<InvokeJobState>();
    // Copies of an InvokeSequence share one entry list, so the job takes its own copy of the
    // entries.
    job->sequence = sequence.state_->entries;
    job->tag = std::move(tag);
    job->unscaled = !scaledTime_;
    job->due = Now(job->unscaled) + std::max(0.0f, delay);
    return Add(std::move(job));
}

namespace {
bool HasTag(const std::vector<std::string>& tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
}  // namespace

int Invoker::Kill(const std::vector<std::string>& tags) {
    int n = 0;
    for (auto& j : jobs_) {
        if (!j->done && HasTag(tags, j->tag)) {
            j->done = true;
            ++n;
        }
    }
    return n;
}

int Invoker::KillAll() {
    int n = 0;
    for (auto& j : jobs_) {
        if (!j->done) {
            j->done = true;
            ++n;
        }
    }
    return n;
}

int Invoker::Pause(const std::vector<std::string>& tags) {
    int n = 0;
    for (auto& j : jobs_) {
        if (!j->done && !j->paused && HasTag(tags, j->tag)) {
            InvokeJob(j).Pause();
            ++n;
        }
    }
    return n;
}

int Invoker::Resume(const std::vector<std::string>& tags) {
    int n = 0;
    for (auto& j : jobs_) {
        if (!j->done && j->paused && HasTag(tags, j->tag)) {
            InvokeJob(j).Resume();
            ++n;
        }
    }
    return n;
}

// Paused jobs are counted; killed ones still waiting for removal are not.
int Invoker::activeCount() const {
    int n = 0;
    for (const auto& j : jobs_) n += j->done ? 0 : 1;
    return n;
}

void Invoker::Update() {
    const FrameTime& time = owner()->host().time();
    scaledNow_ += time.deltaTime;
    unscaledNow_ += time.unscaledDeltaTime;

    // Due jobs, in the order they fell due.
    std::vector<std::shared_ptr<InvokeJobState>> due;
    for (auto& j : jobs_) {
        // Skipping jobs created in this frame keeps a zero delay from running in the frame that
        // scheduled it.
        if (j->done || j->paused || j->createdFrame == time.frameCount) continue;
        const bool ready =
            j->byFrames ? time.frameCount >= j->dueFrame : j->due <= Now(j->unscaled) + kTimeEpsilon;
        if (ready) due.push_back(j);
    }
    // Jobs are run from this separate list because an action may add to jobs_, which would
    // invalidate an iteration over it. Its shared pointers also keep the states alive.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        if (a->byFrames != b->byFrames) return a->byFrames;  // frame jobs have no time; they go first
        if (!a->byFrames && a->due != b->due) return a->due < b->due;
        return a->order < b->order;
    });

    for (auto& j : due) {
        // An earlier action in this same pass may have killed or paused this job.
        if (j->done || j->paused) continue;
        if (!j->sequence.empty()) {
            const double now = Now(j->unscaled);
            while (j->sequenceIndex < j->sequence.size() && !j->done && !j->paused) {
                auto& entry = j->sequence[j->sequenceIndex];
                if (entry.action) {
                    // Moves on before the action runs, so an action that pauses its own job is not
                    // repeated on resume.
                    ++j->sequenceIndex;
                    Host::Guard("[Invoker] sequence action", entry.action);
                    continue;
                }
                // Waits add to the due time, not to the current time, so a late frame does not
                // stretch the sequence. With due 1.0, now 1.6 and waits of 0.2, 0.2 and 0.5, due
                // goes to 1.2, 1.4 and 1.9; the first two have passed and the third ends this
                // update.
                j->due += entry.delay;
                ++j->sequenceIndex;
                if (j->due > now + kTimeEpsilon) break;
            }
            // A wait at the end of the sequence keeps the job active until that wait has passed
            // too.
            if (j->sequenceIndex >= j->sequence.size() && j->due <= now + kTimeEpsilon) j->done = true;
            continue;
        }
        // A count of -1 is never lowered, so it never reaches the 0 that ends the job. The count
        // is updated before the action, which therefore sees its job as inactive during the last
        // run.
        if (j->timesLeft > 0) --j->timesLeft;
        if (j->timesLeft == 0) j->done = true;
        // Steps from the planned time, so delays do not add up: due at 1.0 with interval 0.5 and
        // run at 1.02, the next run is due at 1.5. A job runs at most once per update, even when
        // several intervals have passed.
        j->due += j->interval;
        auto action = j->action;
        // A job made from an empty sequence has no action; it comes through here once and ends.
        if (action) Host::Guard("[Invoker] action", action);
    }
    std::erase_if(jobs_, [](const auto& j) { return j->done; });
}

}  // namespace engine
