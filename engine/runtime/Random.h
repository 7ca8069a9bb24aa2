#pragma once
// The engine's random sources.
//
// Random: a seeded generator with the engine's ranges. The generator is
// Marsaglia's xorshift128 (state seeded from one 32-bit value by the
// 1812433253 linear recurrence) and every range mapping is done here, so a
// seed gives the same sequence on every machine and standard library.
// Random::Shared() is the process-wide source, seeded from the system's
// entropy on first use; it and each instance belong to one thread (the main
// thread for Shared()).
//
// Guid: version-4 GUID texts from a separate source that is never seeded by
// the client (std::random_device seeded, locked, any thread). Tests may put a
// source of their own in its place.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace engine {

class Random {
public:
    struct State {
        uint32_t x, y, z, w;
        friend bool operator==(const State&, const State&) = default;
    };

    explicit Random(uint32_t seed);
    static Random& Shared();
    static uint32_t EntropySeed();

    void Seed(uint32_t seed);
    const State& state() const { return state_; }
    void SetState(const State& state);

    // The next 32 raw bits.
    uint32_t NextUInt();
    // A whole number from min to max - 1; min when max <= min.
    int Range(int min, int max);
    // A number from min to max, both ends included (also when min > max).
    float Range(float min, float max);
    // A number from 0 to 1, both ends included: one of 2^24 evenly spaced values.
    float Value();
    // A point inside (or on) the unit circle / sphere.
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    // A point on the unit sphere (length 1).
    Vec3 OnUnitSphere();

private:
    State state_{};
};

class Guid {
public:
    using Source = std::function<std::string()>;

    // A new GUID text "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lowercase, y one of 8, 9, a, b.
    static std::string NewText();
    // The GUID text of 128 bits, with the version and variant bits set.
    static std::string Format(uint64_t high, uint64_t low);
    // Whether the text has the form NewText() gives.
    static bool IsValidText(std::string_view text);
    // Puts a source in place of the random one (tests); an empty one restores it.
    static void SetSource(Source source);
};

// Uses a GUID source while alive and restores the random one after.
class ScopedGuidSource {
public:
    explicit ScopedGuidSource(Guid::Source source) { Guid::SetSource(std::move(source)); }
    ~ScopedGuidSource() { Guid::SetSource({}); }
    ScopedGuidSource(const ScopedGuidSource&) = delete;
    ScopedGuidSource& operator=(const ScopedGuidSource&) = delete;
};

}  // namespace engine
