/*
 * Turns format bits into byte offsets by laying the fields out in one fixed order, and primitive
 * counts into index counts.
 */
#include "hostapp/VertexLayout.h"

bool LayoutForFormat(unsigned formatFlags, VertexLayout* layout) {
  const unsigned known = kFormatPosition | kFormatNormal | kFormatDiffuse | kFormatTexture1;
  if ((formatFlags & kFormatPosition) == 0 || (formatFlags & ~known) != 0) return false;
  VertexLayout result;
  // For position, diffuse and texture (0x142), diffuse lands at 12, the texture coordinates at 16,
  // and size ends at 24.
  result.size = 12;
  if (formatFlags & kFormatNormal) {
    result.normalOffset = result.size;
    result.size += 12;
  }
  if (formatFlags & kFormatDiffuse) {
    result.diffuseOffset = result.size;
    result.size += 4;
  }
  if (formatFlags & kFormatTexture1) {
    result.texCoordOffset = result.size;
    result.size += 8;
  }
  *layout = result;
  return true;
}

int IndexCountFor(int primitiveType, int primitiveCount) {
  if (primitiveCount < 1) return 0;
  if (primitiveType == kTriangleList) return primitiveCount * 3;
  // Each triangle after the first adds one index: 4 triangles read 6 here, but 12 as a list.
  if (primitiveType == kTriangleStrip) return primitiveCount + 2;
  return 0;
}
