#include "engine/render/mesh_batch.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/geometry/mesh_builder.h"
#include "support/engine_test.h"

namespace wd {
namespace {

/// Looking along z from the origin.
const Mat4 Ahead = glm::lookAt(Vec3{0}, Vec3{0, 0, 1}, Vec3{0, 1, 0});

/// A flat piece on the ground from `near` to `far` along z, `aside` along x.
struct Strip {
  float Near, Far, Aside = 0;
};

struct Drawn {
  int First, Count;
  bool IsInside, IsNear;

  bool operator==(const Drawn&) const = default;
};

// The sun's view holds the first 100 m ahead, 10 m to each side; the haze begins 50 m off.
TEST(MeshBatchTest, RunsKeepThePiecesInTheInnerVolumeApartAndOfThoseTheNearOnes) {
  const MeshPtr quad = MeshBuilder().Quad({-1, 0, 0}, {-1, 0, 1}, {1, 0, 1}, {1, 0, 0}).Build();
  const std::vector<Strip> strips{
      {5, 7},        // inside and near
      {20, 30},      // inside and near: it joins the one before
      {44, 52},      // inside, with its middle near but its far end beyond the haze's start
      {200, 210},    // outside
      {40, 42, 20},  // outside, and near: its nearness does not part it from the others outside
      {400, 410},    // outside
      {-30, -20},    // out of view: a run may hold it
      {30, 40},      // inside and near
  };
  MeshBatch batch;
  for (const Strip& strip : strips) {
    const Mat4 toWorld =
        glm::scale(glm::translate(Mat4{1}, {strip.Aside, 0, strip.Near}), {1, 1, strip.Far - strip.Near});
    batch.Add({.Source = quad.get(), .ToWorld = toWorld}, quad,
              {{strip.Aside - 1, 0, strip.Near}, {strip.Aside + 1, 0, strip.Far}});
  }
  BatchGeometry geometry;
  batch.Bake(geometry);

  const Frustum view(glm::perspective(glm::radians(70.0f), 1.0f, 0.1f, 3000.0f) * Ahead);
  const Frustum sun(glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, 0.0f, 100.0f) * Ahead);
  std::vector<IndexRun> runs;
  batch.Runs(view, sun, Vec3{0}, 50, runs);
  std::vector<Drawn> found;
  for (const IndexRun& run : runs) found.push_back({run.Indices.First, run.Indices.Count, run.IsInside, run.IsNear});
  EXPECT_THAT(found, testing::ElementsAre(Drawn{0, 12, true, true}, Drawn{12, 6, true, false},
                                          Drawn{18, 18, false, false}, Drawn{42, 6, true, true}));
}

}  // namespace
}  // namespace wd
