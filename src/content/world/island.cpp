/*
 * Builds the island from six rings of points, shore to summit, and joins neighbouring rings with
 * triangles. The rings share one seed, so bays and ridges carry on from level to level. The random
 * stream is drawn from in a fixed order, for the seed, the ring heights and the face shades; an
 * added or moved draw changes the islands that follow from it.
 */
#include "content/world/island.h"

#include "engine/geometry/mesh_builder.h"

namespace wd {
namespace {

constexpr int Sides = 15;
/// From the shore to the summit: shares of the radius and of the height.
constexpr Vec2 Profile[] = {{1.06f, -0.02f}, {0.92f, 0.045f}, {0.72f, 0.26f}, {0.5f, 0.48f}, {0.27f, 0.8f}, {0, 1}};
constexpr float SteepestGrass = 0.66f;  // the y of the face's normal

using Ring = std::array<Vec3, Sides>;

Ring TraceRing(std::size_t level, float radius, float height, Vec2 seed, RandomStream& random) {
  // Shifts a ring sideways in proportion to its height: by up to a quarter of the radius at the
  // summit and hardly at all at the shore.
  const Vec2 lean = (glm::fract(seed) - 0.5f) * 0.5f * Profile[level].y * radius;
  Ring ring;
  for (int side = 0; side < Sides; ++side) {
    // Each level is turned half a step, 12 degrees, past the one below, so the triangles
    // interlock.
    const float angle = (float(side) + 0.5f * float(level)) * 2 * Pi / Sides;
    const Vec2 outward{std::sin(angle), std::cos(angle)};
    // The noise is sampled on a circle around the seed, so the last side meets the first without a
    // jump.
    const float bays = 0.6f + 0.8f * PerlinNoise(seed.x + outward.x, seed.y + outward.y);
    const Vec2 spot = outward * Profile[level].x * bays * radius + lean;
    // The shore and the beach's upper edge stay level. The summit's points coincide, and separate
    // random heights would pull them apart.
    const bool isSlope = level > 1 && level + 1 < std::size(Profile);
    // Divided by the radius, so large and small islands have equally many ridges.
    const float ridges = 0.2f + 1.5f * PerlinNoise(seed.y + 2.6f * spot.x / radius, seed.x + 2.6f * spot.y / radius);
    ring[side] = {spot.x, Profile[level].y * height * (isSlope ? ridges * random.Range(0.9f, 1.1f) : 1), spot.y};
  }
  return ring;
}

}  // namespace

MeshPtr BuildIsland(const WorldPalette& palette, float radius, float height, RandomStream& random) {
  const Vec2 seed{random.Range(0.0f, 50.0f), random.Range(0.0f, 50.0f)};
  MeshBuilder builder;
  Ring below = TraceRing(0, radius, height, seed, random);
  for (std::size_t level = 1; level < std::size(Profile); ++level) {
    const auto addFace = [&](Vec3 a, Vec3 b, Vec3 c) {
      const Vec3 normal = Normalized(glm::cross(b - a, c - a));
      // A normal with y below 0.66 means a slope steeper than about 49 degrees, which shows rock.
      const Color ground = level == 1 ? palette.Sand : normal.y < SteepestGrass ? palette.Rock : palette.Grass;
      // At the summit the second triangle of each side has two equal corners and no area, so its
      // normal is zero and it is left out.
      if (normal != Vec3{}) builder.Painted(Shaded(ground, random.Range(0.9f, 1.05f))).Triangle(a, b, c);
    };
    const Ring above = TraceRing(level, radius, height, seed, random);
    for (int side = 0; side < Sides; ++side) {
      const int next = (side + 1) % Sides;
      addFace(below[side], below[next], above[side]);
      addFace(below[next], above[next], above[side]);
    }
    below = above;
  }
  return builder.Build("Island");
}

}  // namespace wd
