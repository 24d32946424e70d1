// Where the fields of a vertex record lie, from Direct3D's flexible-vertex-format bits. The
// OpenGL renderer reads its arrays at these offsets; both renderers refuse other formats.
#pragma once

constexpr unsigned kFormatPosition = 0x002;
constexpr unsigned kFormatNormal = 0x010;
constexpr unsigned kFormatDiffuse = 0x040;
constexpr unsigned kFormatTexture1 = 0x100;

constexpr int kTriangleList = 4;
constexpr int kTriangleStrip = 5;

struct VertexLayout {
  int size = 0;           // bytes the fields take; a stride may be larger
  int normalOffset = -1;  // -1: the record has no such field
  int diffuseOffset = -1;
  int texCoordOffset = -1;
};

// False for anything but a position followed by an optional normal, diffuse colour and one
// pair of texture coordinates: the records the host knows how to draw.
bool LayoutForFormat(unsigned formatFlags, VertexLayout* layout);

// The indices a draw of primitiveCount primitives reads; 0 for a type the host does not
// draw or a count below 1.
int IndexCountFor(int primitiveType, int primitiveCount);
