#pragma once
// How often the terminal may be drawn: at most a given number of times a
// second, measured on the caller's clock (seconds). The first draw is always
// due. A rate that is not a positive number takes kDefaultPerSecond, so a bad
// setting cannot stop the drawing. Pure.

namespace app {

class RedrawPacer {
public:
    static constexpr double kDefaultPerSecond = 5;

    explicit RedrawPacer(double perSecond);

    bool Due(double nowSeconds) const;
    void Drawn(double nowSeconds) { lastDrawn_ = nowSeconds; drawnOnce_ = true; }
    double intervalSeconds() const { return interval_; }

private:
    double interval_;
    double lastDrawn_ = 0;
    bool drawnOnce_ = false;
};

}  // namespace app
