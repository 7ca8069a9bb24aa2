/*
 * Produces repeatable numbers and points from a small seeded state and, separately, GUID texts.
 * Every Random draw goes through NextUInt, so the order and number of calls decide what later
 * calls return. The GUID side keeps its own generator and optional replacement source behind one
 * mutex, so making a GUID does not disturb a Random sequence.
 */
#include "engine/runtime/Random.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace engine {

// ---- Random ----

Random::Random(uint32_t seed) { Seed(seed); }

Random& Random::Shared() {
    static Random shared(EntropySeed());
    return shared;
}

uint32_t Random::EntropySeed() {
    std::random_device device;
    return device();
}

void Random::Seed(uint32_t seed) {
    // The 1812433253 recurrence spreads one seed over the four words; the
    // second word is never 0, so the state is never all zero.
    uint32_t s[4];
    s[0] = seed;
    for (uint32_t i = 1; i < 4; ++i) s[i] = 1812433253u * (s[i - 1] ^ (s[i - 1] >> 30)) + i;
    state_ = {s[0], s[1], s[2], s[3]};
}

// An all-zero state is ignored and the current one stays.
void Random::SetState(const State& state) {
    if (state.x == 0 && state.y == 0 && state.z == 0 && state.w == 0) return;  // xorshift would stick at 0
    state_ = state;
}

uint32_t Random::NextUInt() {
    // xorshift128 (Marsaglia, 2003).
    uint32_t t = state_.x ^ (state_.x << 11);
    // The words move down one place; the oldest survives only through t, mixed into the new last
    // word.
    state_.x = state_.y;
    state_.y = state_.z;
    state_.z = state_.w;
    state_.w = state_.w ^ (state_.w >> 19) ^ t ^ (t >> 8);
    return state_.w;
}

int Random::Range(int min, int max) {
    // An empty range returns without a draw, so it does not advance the sequence.
    if (max <= min) return min;
    // Multiply-shift maps 32 random bits onto the span without a modulo.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // For Range(10, 20) the span is 10: a draw of 0x80000000 gives offset 5, so 15, and the
    // largest draw gives 9, so max itself is not reached.
    const uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches both 0 and 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float t = Value();
    // This form gives min at t = 0 and max at t = 1 exactly, and cannot overflow.
    const float v = min * (1.0f - t) + max * t;
    // Rounding could put the sum just outside the ends; min and max are sorted because clamp needs
    // its lower bound first.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

Vec2 Random::InsideUnitCircle() {
    // Points of the square outside the circle are thrown away, which keeps the spread even. About
    // 79% are kept, so the number of draws varies from call to call.
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (Dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        const Vec3 p = InsideUnitSphere();
        const float len = p.Length();
        // A point too near the centre is drawn again, since dividing by a tiny length would lose
        // the direction or divide by 0.
        if (len > 1e-4f) return p / len;
    }
}

// ---- Guid ----

namespace {

struct GuidState {
    std::mutex mutex;
    std::mt19937_64 engine;
    Guid::Source source;

    GuidState() {
        std::random_device device;
        std::seed_seq seq{device(), device(), device(), device(), device(), device(), device(), device()};
        engine.seed(seq);
    }
};

GuidState& Guids() {
    static GuidState state;
    return state;
}

}  // namespace

std::string Guid::NewText() {
    GuidState& st = Guids();
    Source source;
    uint64_t high = 0;
    uint64_t low = 0;
    {
        std::lock_guard lock(st.mutex);
        if (st.source) {
            // The source is copied here and called after the lock is released, so it may itself
            // call NewText or SetSource without a deadlock.
            source = st.source;
        } else {
            high = st.engine();
            low = st.engine();
        }
    }
    return source ? source() : Format(high, low);
}

// Overwrites six of the 128 bits: Format(0, 0) gives "00000000-0000-4000-8000-000000000000".
std::string Guid::Format(uint64_t high, uint64_t low) {
    high = (high & ~uint64_t{0xF000}) | uint64_t{0x4000};           // version 4
    low = (low & ~(uint64_t{3} << 62)) | (uint64_t{2} << 62);        // variant 10xx
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    auto put = [&](uint64_t word, int fromDigit, int toDigit) {
        // Digit 0 is the word's top four bits and digit 15 its lowest.
        for (int d = fromDigit; d < toDigit; ++d) out += kHex[(word >> (60 - 4 * d)) & 0xF];
    };
    put(high, 0, 8);
    out += '-';
    put(high, 8, 12);
    out += '-';
    put(high, 12, 16);
    out += '-';
    put(low, 0, 4);
    out += '-';
    put(low, 4, 16);
    return out;
}

bool Guid::IsValidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    // Index 14 holds the version digit and index 19 the variant digit, which Format sets.
    return text[14] == '4' && std::string_view("89ab").find(text[19]) != std::string_view::npos;
}

void Guid::SetSource(Source source) {
    GuidState& st = Guids();
    std::lock_guard lock(st.mutex);
    st.source = std::move(source);
}

}  // namespace engine
