#pragma once
// Random choices, rounding, clamping and small vector geometry.
//
// Every random value comes from the engine's shared generator
// (engine::Random::Shared(), main thread), so a seeded generator repeats the
// same picks. Ranges follow the engine: whole-number ranges exclude their upper
// bound (min when max <= min), float ranges include both bounds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/runtime/Random.h"

namespace engine {
class SceneObject;
}

namespace ZendricCore {

class MathUtil {
public:
    MathUtil() = delete;

    static constexpr engine::Vec3 AxisX{1, 0, 0};
    static constexpr engine::Vec3 AxisY{0, 1, 0};
    static constexpr engine::Vec3 AxisZ{0, 0, 1};
    static constexpr engine::Vec3 AllOnes{1, 1, 1};
    static constexpr engine::Vec2 Axis2DX{1, 0};
    static constexpr engine::Vec2 Axis2DY{0, 1};
    static constexpr float Pi = 3.1415927f;
    static constexpr float OneOverPi = 0.31830987f;
    static constexpr float Cos15 = 0.9659258f;
    static constexpr float Cos35 = 0.81915206f;
    static constexpr float Cos45 = 0.70710677f;
    static constexpr float Cos75 = 0.25881907f;
    static constexpr float Cos60 = 0.49999997f;
    static constexpr float Cos30 = 0.8660254f;
    static constexpr float Cos20 = 0.9396926f;
    static constexpr float Tolerance = 0.001f;

    // ---- Random choices ----

    // An empty array gives 0; two elements the range (first, second), the
    // second excluded for whole numbers and included for floats; any other
    // length the first element.
    static int RandomRange(std::span<const int> pair);
    static int RandomRange(int min, int max);
    static float RandomRange(std::span<const float> pair);
    static float RandomRange(float min, float max);
    // A float from 0 to 1, both included.
    static float Random01();
    // True when the unit value is above 0.5.
    static bool RandomBool();
    // True when the probability is at least the unit value.
    static bool Chance(float probability);
    static bool Chance(double probability) { return Chance(static_cast<float>(probability)); }
    // True when the percent is at least a whole number drawn from 0 to 99, so
    // 0 is still true once in a hundred and 100 always.
    static bool Chance(int percent);
    // -1 for no items, 0 for one, else a whole number from 0 to count - 1.
    static int RandomIndex(int count);
    static int RandomIndex(std::span<const int> list) { return RandomIndex(static_cast<int>(list.size())); }

    // The element at RandomIndex of the size; an empty list raises std::out_of_range.
    template <typename T>
    static const T& RandomItem(std::span<const T> items) {
        const int index = RandomIndex(static_cast<int>(items.size()));
        if (index < 0) throw std::out_of_range("[MathUtil]RandomItem: index -1 of an empty list");
        return items[static_cast<size_t>(index)];
    }
    template <typename T>
    static const T& RandomItem(const std::vector<T>& items) {
        return RandomItem(std::span<const T>(items));
    }
    // One of the enumeration's declared values, each equally likely; the
    // caller lists them, as C++ cannot enumerate them: RandomEnumValue({A, B, C}).
    template <typename E>
    static E RandomEnumValue(std::initializer_list<E> declared) {
        return RandomItem(std::span<const E>(declared.begin(), declared.size()));
    }

    static engine::Vec2 RandomInCircle() { return engine::Random::Shared().InsideUnitCircle(); }
    static engine::Vec3 RandomInSphere() { return engine::Random::Shared().InsideUnitSphere(); }

    // An index picked with probability proportional to its weight: r is drawn
    // from (0, sum) and the first entry whose running total exceeds r wins;
    // -1 when none does (all weights 0, or r equal to the sum).
    static int WeightedIndex(std::span<const float> weights);

    // The key picked with probability proportional to its weight, or K{} when
    // nothing can be picked. Whole-number weights draw r from 0 to sum - 1, so
    // a positive sum always picks.
    template <typename K>
    static K WeightedKey(const std::vector<std::pair<K, int>>& entries) {
        int64_t sum = 0;
        for (const auto& e : entries) sum += e.second;
        if (sum <= 0) return K{};
        if (sum > INT32_MAX) {
            ReportWeightSumTooLarge(sum);
            return K{};
        }
        const int r = engine::Random::Shared().Range(0, static_cast<int>(sum));
        int64_t total = 0;
        for (const auto& e : entries) {
            total += e.second;
            if (r < total) return e.first;
        }
        return K{};
    }
    template <typename K>
    static K WeightedKey(const std::vector<std::pair<K, float>>& entries) {
        float sum = 0;
        for (const auto& e : entries) sum += e.second;
        const float r = engine::Random::Shared().Range(0.0f, sum);
        float total = 0;
        for (const auto& e : entries) {
            total += e.second;
            if (r < total) return e.first;
        }
        return K{};
    }

    // Fisher-Yates in place: from the last position down, swap with a position
    // drawn from 0 to k.
    static void Shuffle(std::span<int> items) { FisherYates(items); }
    static void Shuffle(std::span<float> items) { FisherYates(items); }
    // Swaps every position, first to last, with one drawn from the whole
    // array; returns the same array.
    static std::span<int> SwapShuffle(std::span<int> items);
    // A new list with the same elements in random order; the list is unchanged.
    // It draws from the shared generator like every other pick, so that copies
    // made in the same instant still differ and a seeded run repeats them.
    template <typename T>
    static std::vector<T> ShuffledCopy(const std::vector<T>& items) {
        std::vector<T> out(items);
        FisherYates(std::span<T>(out));
        return out;
    }

    // ---- Numbers and geometry ----

    // floor(0.5 + value * 10^digits) / 10^digits: halves go up (1.25 to 1.3, -2.5 to -2).
    static double RoundTo(double value, int digits);
    // The smallest whole number not below the value, held to the int range (NaN gives 0).
    static int CeilToInt(float value);
    // The value held to min..max: below min gives min, else above max gives max.
    static int Clamp(int value, int min, int max);
    // Near-equality of floats: a difference below a millionth of the larger
    // magnitude (or below the smallest float, near 0).
    static bool Approximately(float a, float b);
    // The value with exactly one decimal, e.g. "2.5", whatever the locale.
    static std::string ToOneDecimalText(float value);
    static float DegToRad(float degrees) { return Pi * degrees / 180.0f; }
    // (1 - t)^2 start + 2t(1 - t) control + t^2 end.
    static engine::Vec3 QuadraticBezier(const engine::Vec3& start, const engine::Vec3& end,
                                        const engine::Vec3& control, float t);
    static float Distance2D(const engine::Vec2& a, const engine::Vec2& b);
    static float SqrDistance(const engine::Vec3& a, const engine::Vec3& b);
    // Scales the vector to length 1 when its length is above 0; returns the former length.
    static float Normalize(engine::Vec3& v);
    // The point when it lies within radius * factor of the centre; otherwise
    // the point at that distance in the point's direction.
    static engine::Vec3 ClampToRadius(const engine::Vec3& point, const engine::Vec3& centre, float radius,
                                      float factor);
    // from + direction(from to to) * (distance * fraction).
    static engine::Vec3 LerpByDistance(const engine::Vec3& from, const engine::Vec3& to, float fraction);
    // The nearest of +x, -x, +z, -z: the larger of |x| and |z| decides the axis
    // (a tie goes to z), its sign the direction (0 counts as negative).
    static engine::Vec3 SnapToAxis(const engine::Vec3& direction);
    // The point rotated about the centre by the angle in degrees, anticlockwise for positive angles.
    static engine::Vec2 RotateAround2D(const engine::Vec2& centre, const engine::Vec2& point, float angle);
    // Distance / speed, or |b - a| / speed.
    static float TravelTime(const engine::Vec3& a, const engine::Vec3& b, float speed);
    static float TravelTime(float a, float b, float speed);

private:
    template <typename T>
    static void FisherYates(std::span<T> items) {
        engine::Random& random = engine::Random::Shared();
        for (size_t k = items.size(); k-- > 1;) {
            const size_t j = static_cast<size_t>(random.Range(0, static_cast<int>(k) + 1));
            std::swap(items[j], items[k]);
        }
    }
    static void ReportWeightSumTooLarge(int64_t sum);
};

class VectorUtil {
public:
    VectorUtil() = delete;

    // Three elements: (a, b, c); two: (a, b, 0); anything else: (0, 0, 0).
    static engine::Vec3 ToVector3(std::span<const float> values);
    // Two elements: (a, b); anything else: (0, 0).
    static engine::Vec2 ToVector2(std::span<const float> values);
    static engine::Vec3 Scale2D(float s) { return {s, s, 1}; }
    static engine::Vec3 Scale2D(float s, float z) { return {s, s, z}; }
    static engine::Vec2 Square2(float s) { return {s, s}; }
    // The world point in the object's local space; with no object, the point itself.
    static engine::Vec3 ToLocalPoint(const engine::SceneObject* transform, const engine::Vec3& point);
};

struct VectorConst {
    static constexpr engine::Vec3 Zero{0, 0, 0};
    static constexpr engine::Vec3 One{1, 1, 1};
    static constexpr engine::Vec3 Hundred{100, 100, 100};
    static constexpr engine::Vec3 Half{0.5f, 0.5f, 0};
    static constexpr engine::Vec3 FlipX{-1, 1, 0};
};

}  // namespace ZendricCore
