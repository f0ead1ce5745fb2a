#include "engine/render/frustum.h"

#include <vector>

namespace wd {
namespace {

/// A cube's corners: bit 0 picks the high x, bit 1 the high y, bit 2 the high z.
constexpr std::array<std::array<int, 4>, 6> CubeFaces{
    {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}}};

Vec3 CubeCorner(int i, Vec3 half) {
  return {(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
}

Vec3 Projected(const Mat4& matrix, Vec3 point) {
  const Vec4 projected = matrix * Vec4{point, 1};
  return Vec3{projected} / projected.w;
}

/// Keeps the part of a convex polygon where `side` times its coordinate on `axis` is at most `limit`.
void Clip(std::vector<Vec3>& polygon, int axis, float side, float limit, std::vector<Vec3>& kept) {
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromBeyond = side * from[axis] - limit, toBeyond = side * to[axis] - limit;
    if (fromBeyond <= 0) kept.push_back(from);
    if ((fromBeyond <= 0) != (toBeyond <= 0)) kept.push_back(glm::mix(from, to, fromBeyond / (fromBeyond - toBeyond)));
  }
  std::swap(polygon, kept);
}

bool IsInClipSpace(const Mat4& viewProjection, Vec3 point) {
  const Vec4 clip = viewProjection * Vec4{point, 1};
  return glm::all(glm::lessThanEqual(glm::abs(Vec3{clip}), Vec3{clip.w}));
}

}  // namespace

// The overlap of two convex solids is bounded by the faces of each clipped by the other. The frustum's faces,
// clipped by the cube, give every corner but those of the cube itself that lie within the frustum.
Bounds SeenWithin(const Mat4& viewProjection, const Mat4& volume, Vec3 margin) {
  const Mat4 toVolume = volume * glm::inverse(viewProjection), toView = viewProjection * glm::inverse(volume);
  const Vec3 half = 1.0f + margin;
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) corners[std::size_t(i)] = Projected(toVolume, CubeCorner(i, Vec3{1}));

  Bounds seen;
  std::vector<Vec3> polygon, kept;
  for (const std::array<int, 4>& face : CubeFaces) {
    polygon.clear();
    for (const int corner : face) polygon.push_back(corners[std::size_t(corner)]);
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {1.0f, -1.0f}) Clip(polygon, axis, side, half[axis], kept);
    }
    for (const Vec3& point : polygon) seen.Encapsulate(point);
  }
  for (int i = 0; i < 8; ++i) {
    if (IsInClipSpace(toView, CubeCorner(i, half))) seen.Encapsulate(CubeCorner(i, half));
  }
  return seen;
}

}  // namespace wd
