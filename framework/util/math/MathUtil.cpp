/*
 * Provides random choices drawn from the engine's shared generator, along with small numeric,
 * vector and geometry helpers. Most draws pass through the RandomRange overloads, so the bounds of
 * the engine's Range decide what the index, weight and shuffle methods can produce. The geometry
 * works on values passed in and keeps no state; Normalize gives both direction and length to the
 * methods that move a point along a line.
 */
#include "framework/util/math/MathUtil.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/math/NumberFormat.h"

namespace ZendricCore {

using engine::Vec2;
using engine::Vec3;

// ---- Random choices ----

int MathUtil::RandomRange(std::span<const int> pair) {
    // Two entries are the bounds of a draw; any other non-empty list yields its first entry
    // without drawing, so {3} gives 3.
    if (pair.empty()) return 0;
    if (pair.size() == 2) return RandomRange(pair[0], pair[1]);
    return pair[0];
}

int MathUtil::RandomRange(int min, int max) {
    return engine::Random::Shared().Range(min, max);
}

float MathUtil::RandomRange(std::span<const float> pair) {
    if (pair.empty()) return 0;
    if (pair.size() == 2) return RandomRange(pair[0], pair[1]);
    return pair[0];
}

float MathUtil::RandomRange(float min, float max) {
    return engine::Random::Shared().Range(min, max);
}

float MathUtil::Random01() {
    return RandomRange(0.0f, 1.0f);
}

bool MathUtil::RandomBool() {
    return engine::Random::Shared().Value() > 0.5f;
}

bool MathUtil::Chance(float probability) {
    return probability >= engine::Random::Shared().Value();
}

bool MathUtil::Chance(int percent) {
    return percent >= RandomRange(0, 100);
}

int MathUtil::RandomIndex(int count) {
    if (count <= 0) return -1;
    if (count == 1) return 0;
    // Relies on the whole-number draw leaving out its upper bound, since count itself is one past
    // the last index.
    return RandomRange(0, count);
}

int MathUtil::WeightedIndex(std::span<const float> weights) {
    float sum = 0;
    for (float w : weights) sum += w;
    const float r = RandomRange(0.0f, sum);
    float total = 0;
    // Picks the first entry whose running total passes the draw. Weights {1, 3, 6} have totals 1,
    // 4 and 10, so a draw of 4.5 picks index 2. A zero weight adds nothing to the total and is
    // passed over. An empty list gives -1, which callers must handle before indexing.
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (r < total) return static_cast<int>(i);
    }
    return -1;
}

// Works in place, and the returned span views the caller's own items. Each position swaps with a
// partner drawn from the whole list, possibly itself.
std::span<int> MathUtil::SwapShuffle(std::span<int> items) {
    const int length = static_cast<int>(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        std::swap(items[i], items[static_cast<size_t>(RandomRange(0, length))]);
    return items;
}

void MathUtil::ReportWeightSumTooLarge(int64_t sum) {
    engine::EngineLog::Error("[MathUtil]WeightedKey: the weights add up to " + std::to_string(sum) +
                             ", more than a whole-number draw can cover");
}

// ---- Numbers and geometry ----

double MathUtil::RoundTo(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    // Halves go toward plus infinity: with 0 digits 2.5 gives 3, but -2.5 gives -2.
    return std::floor(0.5 + value * scale) / scale;
}

int MathUtil::CeilToInt(float value) {
    // Converting NaN or an out-of-range number to int is undefined, so NaN becomes 0 and the rest
    // is held at the int limits. The comparison is in double because float cannot represent
    // INT_MAX exactly.
    if (std::isnan(value)) return 0;
    const double c = std::ceil(static_cast<double>(value));
    if (c <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (c >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(c);
}

int MathUtil::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

bool MathUtil::Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, about 0.001 near 1000. The tiny floor
    // lets two zeros pass the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_TRUE_MIN * 8);
}

std::string MathUtil::ToOneDecimalText(float value) {
    return FixedPointText(static_cast<double>(value), 1);
}

Vec3 MathUtil::QuadraticBezier(const Vec3& start, const Vec3& end, const Vec3& control, float t) {
    // The weights add up to 1: t = 0 gives start, t = 1 gives end, and t = 0.5 mixes start,
    // control and end as 0.25, 0.5 and 0.25. t is not clamped.
    const float u = 1 - t;
    return start * (u * u) + control * (2 * t * u) + end * (t * t);
}

float MathUtil::Distance2D(const Vec2& a, const Vec2& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float MathUtil::SqrDistance(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return engine::Dot(d, d);
}

// Scales v in place and returns its former length. A zero vector stays as it is and returns 0,
// which avoids a division by zero.
float MathUtil::Normalize(Vec3& v) {
    const float length = v.Length();
    if (length > 0) v = v / length;
    return length;
}

Vec3 MathUtil::ClampToRadius(const Vec3& point, const Vec3& centre, float radius, float factor) {
    const float limit = radius * factor;
    Vec3 offset = point - centre;
    const float distance = Normalize(offset);
    // A point at the centre has no direction to be pushed along, so it is returned even when the
    // limit is negative. With radius 5 and factor 0.8, a point 10 away is pulled in to 4.
    if (distance <= limit || distance == 0) return point;
    return centre + offset * limit;
}

Vec3 MathUtil::LerpByDistance(const Vec3& from, const Vec3& to, float fraction) {
    Vec3 direction = to - from;
    const float distance = Normalize(direction);
    return from + direction * (distance * fraction);
}

// The y part is ignored. Equal x and z sizes choose the z axis, and a zero direction gives -AxisZ.
Vec3 MathUtil::SnapToAxis(const Vec3& direction) {
    const float dx = engine::Dot(direction, AxisX);
    const float dz = engine::Dot(direction, AxisZ);
    if (std::fabs(dx) > std::fabs(dz)) return dx > 0 ? AxisX : -AxisX;
    return dz > 0 ? AxisZ : -AxisZ;
}

Vec2 MathUtil::RotateAround2D(const Vec2& centre, const Vec2& point, float angle) {
    // The factor turns degrees into the radians that cos and sin take: 90 becomes about 1.5708,
    // which carries (1, 0) around the origin to (0, 1).
    const float a = angle * 0.017453292f;
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {dx * c - dy * s + centre.x, dx * s + dy * c + centre.y};
}

// A zero speed does not give a finite time, so callers need a non-zero one.
float MathUtil::TravelTime(const Vec3& a, const Vec3& b, float speed) {
    return (a - b).Length() / speed;
}

float MathUtil::TravelTime(float a, float b, float speed) {
    return std::fabs(b - a) / speed;
}

// ---- VectorUtil ----

Vec3 VectorUtil::ToVector3(std::span<const float> values) {
    // Two values leave z at 0; any other length gives a default vector and no error.
    if (values.size() == 3) return {values[0], values[1], values[2]};
    if (values.size() == 2) return {values[0], values[1], 0};
    return {};
}

Vec2 VectorUtil::ToVector2(std::span<const float> values) {
    if (values.size() == 2) return {values[0], values[1]};
    return {};
}

// Without a transform the point is returned unchanged.
Vec3 VectorUtil::ToLocalPoint(const engine::SceneObject* transform, const Vec3& point) {
    return transform ? transform->InverseTransformPoint(point) : point;
}

}  // namespace ZendricCore
