#include "engine/render/frustum.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

namespace wd {
namespace {

constexpr float Margin = 0.01f;

Mat4 Eye(Vec3 position, Vec3 forward) {
  return glm::perspectiveLH_NO(60 * DegToRad, 16.0f / 9.0f, 0.3f, 2500.0f) *
         glm::inverse(Trs(position, LookRotation(forward)));
}

/// A box of that size round `middle`, turned to face along `toward`, as the sun sees.
Mat4 Box(Vec3 middle, Vec3 toward, Vec3 size) {
  return Trs({}, {}, 2.0f / size) * glm::inverse(Trs(middle, LookRotation(toward)));
}

bool IsWithin(const Mat4& viewProjection, Vec3 point, float grown) {
  const Vec4 clip = viewProjection * Vec4{point, 1};
  return clip.w > 0 && glm::all(glm::lessThanEqual(glm::abs(Vec3{clip}), Vec3{clip.w * (1 + grown)}));
}

/// The box, in the space of `to`, round the points of a fine grid through the clip cube of `from` that lie within the
/// clip cube of `to`, grown by `grownTo`.
Bounds Sampled(const Mat4& from, const Mat4& to, float grownFrom, float grownTo, const Mat4& space) {
  constexpr int Steps = 48;
  const Mat4 toWorld = glm::inverse(from);
  Bounds seen;
  for (int x = 0; x <= Steps; ++x) {
    for (int y = 0; y <= Steps; ++y) {
      for (int z = 0; z <= Steps; ++z) {
        const Vec4 world = toWorld * Vec4{(2.0f * Vec3{x, y, z} / float(Steps) - 1.0f) * (1 + grownFrom), 1};
        if (!IsWithin(to, Vec3{world} / world.w, grownTo)) continue;
        const Vec4 point = space * world;
        seen.Encapsulate(Vec3{point} / point.w);
      }
    }
  }
  return seen;
}

/// Both ways round, so that a thin part of either is not missed.
Bounds Sampled(const Mat4& view, const Mat4& volume) {
  Bounds seen = Sampled(volume, view, Margin, 0, volume);
  seen.Encapsulate(Sampled(view, volume, 0, Margin, volume));
  return seen;
}

// The sun's volume of shadows lies round a point ahead of the camera; the overlap must hold every point that the
// camera sees in it, and no more than a grid step besides.
TEST(SeenWithinTest, BoundsWhatTheViewShowsOfAnotherVolume) {
  struct Case {
    const char* What;
    Mat4 View, Volume;
  };
  const Vec3 sun = glm::normalize(Vec3{-0.4f, -0.8f, 0.45f});
  const Case cases[] = {
      {"ahead, the sun from behind", Eye({0, 3, -6}, {0, -0.25f, 1}), Box({0, 0, 3}, sun, {24, 24, 160})},
      {"ahead, the sun from the front", Eye({0, 3, -6}, {0, -0.25f, 1}),
       Box({0, 0, 3}, -sun * Vec3{1, -1, 1}, {24, 24, 160})},
      {"the sun overhead", Eye({5, 2, 0}, {1, -0.1f, 0}), Box({12, 0, 0}, {0, -1, 0.001f}, {24, 24, 160})},
      {"all of the box in view", Eye({0, 0, -100}, {0, 0, 1}), Box({0, 0, 0}, sun, {6, 6, 6})},
      {"a view that starts inside", Eye({0, 0, 0}, {1, 0, 0}), Box({0, 0, 0}, sun, {40, 40, 40})},
      {"rolled over", Eye({0, 1, 0}, {0.3f, -0.9f, 0.3f}), Box({0, 0, 8}, sun, {24, 24, 160})},
  };
  for (const auto& [what, view, volume] : cases) {
    const Bounds expected = Sampled(view, volume), seen = SeenWithin(view, volume, Vec3{Margin});
    ASSERT_FALSE(expected.IsEmpty()) << what;
    const float step = 1.5f * 2.2f / 48;  // a grid step and a half: the grid misses the thinnest corners
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_LE(seen.Min[axis], expected.Min[axis] + 1e-4f) << what << ", axis " << axis;
      EXPECT_GE(seen.Max[axis], expected.Max[axis] - 1e-4f) << what << ", axis " << axis;
      EXPECT_GE(seen.Min[axis], expected.Min[axis] - step) << what << ", axis " << axis;
      EXPECT_LE(seen.Max[axis], expected.Max[axis] + step) << what << ", axis " << axis;
    }
  }
  EXPECT_TRUE(SeenWithin(Eye({0, 0, 0}, {0, 0, 1}), Box({0, 0, -50}, sun, {10, 10, 10}), Vec3{Margin}).IsEmpty())
      << "a box behind the camera";
}

}  // namespace
}  // namespace wd
