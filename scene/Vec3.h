// The small vector type of the normal computation.
#pragma once

#include <cmath>

struct Vec3 {
  Vec3() = default;  // components unset
  Vec3(float x, float y, float z) : x(x), y(y), z(z) {}

  Vec3& operator+=(const Vec3& other) {
    x = x + other.x;
    y = y + other.y;
    z = z + other.z;
    return *this;
  }

  float x;
  float y;
  float z;
};

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return Vec3(a.y * b.z - b.y * a.z, a.z * b.x - b.z * a.x, a.x * b.y - b.x * a.y);
}

// No test for zero length: the one caller never passes a zero vector.
inline Vec3 Normalized(const Vec3& v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return Vec3(v.x / length, v.y / length, v.z / length);
}
