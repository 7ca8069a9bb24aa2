#pragma once
// Clocks of the host: the frame clocks kept by the frame loop, the live real-time
// clock, the wall clock and the time zone. Real time, wall clock and zone are
// injectable so that tests run on fixed, deterministic clocks.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Frame clocks, in 32-bit float seconds as the client expects them.
struct FrameTime {
    float time = 0;               // scaled time at the start of this frame
    float deltaTime = 0;          // scaled duration of the last frame
    float unscaledTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;          // 0 stops scaled time
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0;
    float maximumDeltaTime = 1.0f / 3.0f;  // bounds the fixed steps one frame may run
    int frameCount = 0;           // frames started so far
};

// Seconds since start-up, read live.
class RealClock {
public:
    virtual ~RealClock() = default;
    virtual double Seconds() const = 0;
};

class SteadyRealClock final : public RealClock {
public:
    SteadyRealClock() : start_(std::chrono::steady_clock::now()) {}
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// A real-time clock that moves only when told (the virtual frame driver moves it by each frame's delta).
class ManualRealClock final : public RealClock {
public:
    double Seconds() const override { return seconds_; }
    void Advance(double seconds) { seconds_ += seconds; }
    void Set(double seconds) { seconds_ = seconds; }

private:
    double seconds_ = 0;
};

// Wall clock: UTC milliseconds since 1970-01-01.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t UnixMillis() const = 0;
    int64_t UnixSeconds() const;
};

class SystemWallClock final : public WallClock {
public:
    int64_t UnixMillis() const override;
};

class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(int64_t unixMillis = 0) : millis_(unixMillis) {}
    int64_t UnixMillis() const override { return millis_; }
    void Set(int64_t unixMillis) { millis_ = unixMillis; }
    void AdvanceMillis(int64_t ms) { millis_ += ms; }

private:
    int64_t millis_;
};

// A time zone: the offset from UTC, in seconds east, in force at a UTC instant.
class TimeZone {
public:
    virtual ~TimeZone() = default;
    virtual int OffsetAt(int64_t unixSeconds) const = 0;
    virtual std::string Name() const = 0;
};

// The device's own zone, from the C library's zone rules.
class SystemTimeZone final : public TimeZone {
public:
    int OffsetAt(int64_t unixSeconds) const override;
    std::string Name() const override;
};

class FixedTimeZone final : public TimeZone {
public:
    FixedTimeZone(int offsetSeconds, std::string name = {});
    int OffsetAt(int64_t) const override { return offset_; }
    std::string Name() const override { return name_; }

private:
    int offset_;
    std::string name_;
};

// A zone given by a POSIX TZ rule such as "EST5EDT,M3.2.0,M11.1.0" or
// "CET-1CEST,M3.5.0,M10.5.0/3": standard and daylight offsets with the
// month-week-day rules of the change-overs. Needs no zone database.
class PosixTimeZone final : public TimeZone {
public:
    // Returns nothing when the rule text cannot be read.
    static std::unique_ptr<PosixTimeZone> Parse(const std::string& rule);
    int OffsetAt(int64_t unixSeconds) const override;
    std::string Name() const override { return rule_; }

    struct Transition {
        int month = 0;  // 1-12
        int week = 0;   // 1-5, 5 meaning the last
        int weekday = 0;  // 0 Sunday
        int timeSeconds = 7200;  // local time of the change
    };

private:
    std::string rule_;
    int stdOffset_ = 0;  // seconds east of UTC
    int dstOffset_ = 0;
    bool hasDst_ = false;
    Transition start_, end_;
};

// Broken-down civil time of a Unix instant at a given offset.
struct CivilTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 Sunday; 1970-01-01 was a Thursday
    int yearDay = 0;  // 0-based
};

CivilTime ToCivil(int64_t unixSeconds, int offsetSeconds);
// Seconds since 1970 of a civil date-time taken as UTC.
int64_t FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
int64_t DaysFromCivil(int year, int month, int day);

}  // namespace engine
