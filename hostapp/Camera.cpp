#include "hostapp/Camera.h"

#include <cmath>

// Translate by (x, y, z), then turn about the vertical axis: x' = x cos h + z sin h,
// z' = z cos h - x sin h.
Matrix4 ViewMatrix(float x, float y, float z, float heading) {
  const float c = std::cos(heading);
  const float s = std::sin(heading);
  return Matrix4{{
      c, 0, -s, 0,                         //
      0, 1, 0, 0,                          //
      s, 0, c, 0,                          //
      x * c + z * s, y, z * c - x * s, 1,  //
  }};
}

// Depth grows with the distance along the view; w takes the distance.
Matrix4 ProjectionMatrix(float aspect, ClipDepth depth) {
  const float yScale = 1.0f / std::tan(kFieldOfViewY / 2);
  const float xScale = yScale / aspect;
  const float n = kNearPlane;
  const float f = kFarPlane;
  const bool zeroToOne = depth == ClipDepth::ZeroToOne;
  const float a = zeroToOne ? f / (f - n) : (f + n) / (f - n);
  const float b = zeroToOne ? -n * f / (f - n) : -2 * n * f / (f - n);
  return Matrix4{{
      xScale, 0, 0, 0,  //
      0, yScale, 0, 0,  //
      0, 0, a, 1,       //
      0, 0, b, 0,       //
  }};
}
