// The view that the module's camera values describe, and the lens the host puts on it.
//
// SetCamera receives the world's translation (the negated eye position) and a heading. The
// eye looks along (-sin h, 0, cos h) with (cos h, 0, sin h) to its right: at heading 0 it
// looks along +z with +x to the right, as in Direct3D's left-handed view space. The module
// steps its camera the same way (x += sin h * speed, z -= cos h * speed moves the eye along
// the view), and a left turn (h + 0.15) swings the view toward -x, to the left.
#pragma once

// Sixteen floats, rows first, for row vectors (p' = p M): Direct3D's layout, and read as
// columns they are the same transform for OpenGL's column vectors.
struct Matrix4 {
  float m[16];
};

// 60 degrees vertically: from 8 units above the ground the view takes in the hills ahead
// and some sky; the far plane lies beyond the terrain's diagonal.
constexpr float kFieldOfViewY = 1.04719755f;
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 2000.0f;

enum class ClipDepth { ZeroToOne, MinusOneToOne };  // Direct3D, OpenGL

Matrix4 ViewMatrix(float x, float y, float z, float heading);
Matrix4 ProjectionMatrix(float aspect, ClipDepth depth);
