#pragma once

#include <array>

#include "engine/core/bounds.h"

namespace wd {

/// The space that a view-projection matrix shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      _planes[2 * axis] = rows[3] + rows[axis];
      _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  /// May say yes for a box that lies just outside a corner.
  bool Touches(const Bounds& box) const {
    const Vec4 center{box.Center(), 1};
    const Vec3 extents = box.Extents();
    return !box.IsEmpty() && std::ranges::all_of(_planes, [&](const Vec4& plane) {
      return glm::dot(plane, center) + glm::dot(glm::abs(Vec3{plane}), extents) >= 0;
    });
  }

 private:
  std::array<Vec4, 6> _planes;
};

/// The box round the part of what `viewProjection` shows that lies within the clip space of `volume`, its cube grown
/// by `margin` on each side, in that clip space. Empty where they do not meet.
Bounds SeenWithin(const Mat4& viewProjection, const Mat4& volume, Vec3 margin);

}  // namespace wd
