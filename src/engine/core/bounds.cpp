/*
 * Transforms a box by way of its centre and half size, without visiting its corners.
 */
#include "engine/core/bounds.h"

namespace wd {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // Otherwise an empty box would become a point at the matrix's translation.
  if (IsEmpty()) return {};
  const Vec3 center = MultiplyPoint(matrix, Center());
  const Vec3 half = Extents();
  const Vec3 reach =
      glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y + glm::abs(Vec3{matrix[2]}) * half.z;
  return {center - reach, center + reach};
}

}  // namespace wd
