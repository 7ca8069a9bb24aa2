/*
 * Plain float value types with component-wise arithmetic, and rotations built on top of them.
 * Quat::FromEuler combines three single-axis quaternions through operator*, Rotate applies the
 * result to a vector using Cross, and ToEuler reads the angles back. The rotation formulas hold
 * for unit length, and nothing here renormalises, so a Quat filled by hand must already have
 * length 1.
 */
#pragma once
// Small vector and rotation types used by scene-object poses.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static Vec3 One() { return {1, 1, 1}; }
    static Vec3 Zero() { return {0, 0, 0}; }
};

inline Vec3 Scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Undoes Scale per component. A zero divisor gives 0 instead of infinity or NaN: {6, 4, 2} by {2,
// 0, 1} gives {3, 0, 2}.
inline Vec3 InverseScale(const Vec3& a, const Vec3& b) {
    return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f, b.z != 0 ? a.z / b.z : 0.0f};
}
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Unit quaternion rotation.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    // Exact comparison of the four numbers: q and its negation turn vectors the same way yet
    // compare unequal.
    friend bool operator==(const Quat&, const Quat&) = default;

    static Quat Identity() { return {}; }
    // Hamilton product, so order matters: (a * b).Rotate(v) equals a.Rotate(b.Rotate(v)), the
    // right factor acting first.
    Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // The conjugate, which equals the inverse at unit length.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Vec3 Rotate(const Vec3& v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    // Rotation from Euler angles in degrees, applied z, then x, then y.
    static Quat FromEuler(const Vec3& deg) {
        constexpr float kRad = 3.14159265358979323846f / 180.0f;
        auto axis = [](float ax, float ay, float az, float angle) {
            // A quaternion holds the half angle: 90 degrees about y gives y and w of about 0.707.
            const float h = angle * 0.5f;
            const float s = std::sin(h);
            return Quat{ax * s, ay * s, az * s, std::cos(h)};
        };
        return axis(0, 1, 0, deg.y * kRad) * axis(1, 0, 0, deg.x * kRad) * axis(0, 0, 1, deg.z * kRad);
    }
    // Euler angles in degrees (0 to 360) of this rotation, in the order of FromEuler.
    Vec3 ToEuler() const {
        constexpr float kDeg = 180.0f / 3.14159265358979323846f;
        float sx = 2.0f * (w * x - y * z);
        // Rounding can push the sine slightly past 1, where asin would return NaN.
        sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
        const float ex = std::asin(sx);
        const float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        const float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
        // Brings -90 to 270. The second loop also catches a tiny negative angle that rounds to
        // exactly 360 after the addition, and turns it into 0.
        auto norm = [](float d) {
            while (d < 0) d += 360.0f;
            while (d >= 360.0f) d -= 360.0f;
            return d;
        };
        return {norm(ex * kDeg), norm(ey * kDeg), norm(ez * kDeg)};
    }
};

}  // namespace engine
