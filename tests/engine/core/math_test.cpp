/*
 * Checks the core maths, curves, random numbers, jobs and mesh building against known values and
 * properties. The tests share no state, and most compare a result with one worked out by hand or
 * by a second way of computing it.
 */
#include <bit>
#include <glm/gtc/noise.hpp>
#include <limits>

#include "engine/core/curve.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/geometry/mesh_builder.h"
#include "support/engine_test.h"

namespace wd {
namespace {

TEST(Math, RotationsFollowTheLeftHandedConventions) {
  EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(-Axis::Up, 1e-6f));
  EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right, 1e-6f));
  EXPECT_THAT(Euler(0, 0, 90) * Axis::Right, IsNear(Axis::Up, 1e-6f));
  EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-4);
  // Angles are read back between 0 and 360, so -40 returns as 320.
  EXPECT_THAT(EulerAngles(Euler(20, -40, 100)), IsNear(Vec3(20, 320, 100), 1e-3f));
  // Looking straight down, yaw and roll turn about the same line and precision suffers, hence the
  // wider tolerance.
  EXPECT_THAT(EulerAngles(Euler(90, 30, 0)), IsNear(Vec3(90, 30, 0), 0.05f));
  for (Vec3 direction : {Vec3{1, 2, 3}, Axis::Up, -Axis::Forward}) {
    EXPECT_THAT(LookRotation(direction) * Axis::Forward, IsNear(Normalized(direction), 1e-5f));
  }
}

TEST(Math, PerlinNoiseIsGlmsClassicNoiseToTheBit) {
  const auto differs = [](float x, float y) {
    const float expected = 0.5f + 0.5f * glm::perlin(Vec2{x, y});
    // Comparing bits tells 0 from -0 and lets a NaN equal itself, which comparing floats would
    // not.
    return std::bit_cast<std::uint32_t>(PerlinNoise(x, y)) != std::bit_cast<std::uint32_t>(expected);
  };
  int mismatches = 0;
  for (int i = -300; i < 300; ++i) {
    // glm's noise repeats after 289 cells, and 600 steps on each axis cover that twice.
    for (int j = -300; j < 300; ++j) mismatches += differs(float(i) + 0.37f, float(j) * 1.0001f - 0.61f);
  }
  EXPECT_EQ(mismatches, 0) << "over every pair of lattice cells";
  constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
  // Edge cases for the lattice lookup: negative zero, the neighbourhood of 289, numbers too large
  // to have a fraction, and NaN.
  const Vec2 odd[] = {{0, 0},           {-0.0f, 1},    {288.999f, -289},  {1e-30f, -1e-30f},
                      {-12.5f, 7.25f},  {4093, 17},    {1e5f, -3},        {-1048575.9f, 1048575.5f},
                      {-1048576.5f, 3}, {-3e6f, 2e6f}, {2.1e7f, -2.9e7f}, {-3.1e7f, 2.3e7f},
                      {1e9f, 1e12f},    {NaN, 1}};
  for (const Vec2& p : odd) EXPECT_FALSE(differs(p.x, p.y)) << p.x << ", " << p.y;
}

TEST(Curve, FollowsTangentsAndWeights) {
  EXPECT_FLOAT_EQ(Curve::Linear({{0, 1}, {2, 5}}).Evaluate(0.5f), 2);
  EXPECT_FLOAT_EQ(Curve::Linear({{0, 1}, {2, 5}}).Evaluate(9), 5);
  // Flat tangents give 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ((Curve{{{0, 0}, {1, 1}}}.Evaluate(0.25f)), 0.15625f);
  // Handles at times 0.8 and 1 put the Bezier's middle, of value 0.5, at time 0.8.
  EXPECT_NEAR((Curve{{{.OutWeight = 0.8f}, {.Time = 1, .Value = 1, .InWeight = 0}}}.Evaluate(0.8f)), 0.5f, 1e-5);
  const Curve smooth = Curve::Smooth({{0, 0}, {1, 1}, {1.1f, 1}, {5, 0}});
  // The two neighbouring keys of value 1 must not push the curve above 1 between keys.
  for (float time = 0; time < 5; time += 0.05f) EXPECT_LE(smooth.Evaluate(time), 1.00001f);
}

TEST(Random, RepeatsForASeedAndCoversItsRange) {
  RandomStream first(7), second(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int value = first.Range(-2, 3);
    EXPECT_EQ(value, second.Range(-2, 3));
    seen.insert(value);
  }
  // The upper end is left out: Range(-2, 3) gives -2 to 2.
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
  EXPECT_NE(RandomStream(8).Guid(), RandomStream(7).Guid());
}

TEST(Job, IsWaitedForWhenDroppedAndHandsOnItsFailure) {
  std::vector<int> squares(1000);
  {
    // Leaving the block destroys the job, which must wait for its work. Otherwise the vector would
    // be read while it is still being filled.
    const Job job([&] { ParallelFor(1000, [&](int i) { squares[i] = i * i; }); });
  }
  EXPECT_EQ(squares.back(), 999 * 999);
  EXPECT_THROW(Job([] { throw std::runtime_error("no"); }).Complete(), std::runtime_error);
}

TEST(MeshBuilder, ShapesFaceOutwardEvenWhenMirrored) {
  // A negative scale on one axis turns the winding of a triangle round, so the builder has to make
  // up for it.
  for (Vec3 scale : {Vec3{1}, Vec3{-1, 2, 1}}) {
    MeshBuilder builder;
    builder.At({}, {}, scale).Box({}, {1, 2, 3}).Ellipsoid({}, {1, 2, 3}).Ellipsoid({}, Vec3{1}, 6, Shading::Flat);
    const MeshPtr mesh = builder.Cylinder({0, 0, -1}, {0, 0, 1}, 1, 0.5f).Build();
    const Mesh::Triangles& indices = mesh->SubMeshes[0];
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Vec3 a = mesh->Vertices[indices[i]], b = mesh->Vertices[indices[i + 1]], c = mesh->Vertices[indices[i + 2]];
      const Vec3 facing = glm::cross(b - a, c - a);
      // The shapes are convex and surround the origin, so the sum of a triangle's corners points
      // outward and its facing must agree.
      ASSERT_GT(glm::dot(facing, a + b + c), 0) << i;
      ASSERT_GT(glm::dot(facing, mesh->Normals[indices[i]]), 0) << i;
    }
  }
}

}  // namespace
}  // namespace wd
