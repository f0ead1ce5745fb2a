#pragma once

#include "engine/core/math.h"

namespace wd {

/// An axis-aligned box. It starts empty, so that it can be grown point by point.
struct Bounds {
  Vec3 Min{Infinity};
  Vec3 Max{-Infinity};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  bool IsEmpty() const { return Min.x > Max.x; }
  Vec3 Center() const { return IsEmpty() ? Vec3{} : (Min + Max) / 2.0f; }
  Vec3 Size() const { return IsEmpty() ? Vec3{} : Max - Min; }
  Vec3 Extents() const { return Size() / 2.0f; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
  bool Contains(Vec3 point) const { return Intersects({point, point}); }
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
  }

  void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
  void Encapsulate(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
  }

  /// What both boxes hold; empty where they do not meet.
  Bounds Overlap(const Bounds& other) const {
    const Bounds overlap{glm::max(Min, other.Min), glm::min(Max, other.Max)};
    return glm::all(glm::lessThanEqual(overlap.Min, overlap.Max)) ? overlap : Bounds{};
  }

  /// The box round this one's transformed corners.
  Bounds Transformed(const Mat4& matrix) const;
};

/// A flat rectangle, y up.
struct Rect {
  Vec2 Min;
  Vec2 Max;

  Vec2 Center() const { return (Min + Max) / 2.0f; }
  Vec2 Size() const { return Max - Min; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace wd
