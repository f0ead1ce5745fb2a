/*
 * Puts sky, water and islands into a scene from one palette and one layout. The sea object is
 * created and placed first, then the islands are hung under it as children. One random stream with
 * a fixed seed runs through all the placing, so an added or reordered draw changes the islands
 * that come after it.
 */
#include "content/world/seascape.h"

#include "content/world/island.h"
#include "engine/render/mesh_renderer.h"

namespace wd {
namespace {

constexpr int IslandGroups = 13;

void AddIsland(Object& sea, const WorldPalette& palette, Vec3 position, float radius, RandomStream& random) {
  const MeshPtr mesh = BuildIsland(palette, radius, radius * random.Range(0.42f, 0.8f), random);
  auto& renderer = sea.AddChild("Island", position).Add<MeshRenderer>(mesh);
  renderer.IsStatic = true;
  renderer.CastsShadow = false;
}

/// Each group is a large island with a small one in front of it.
void AddIslands(Object& sea, const WorldPalette& palette, const SeascapeLayout& layout) {
  RandomStream random(11);
  const Vec3 middle{layout.Middle.x, 0, layout.Middle.y};
  const auto place = [&](float bearing, float offshore, float radius) {
    const Vec3 outward = Euler(0, bearing, 0) * Axis::Forward;
    // The island's own radius is added to its distance: with 1000 m of open water, 60 offshore and
    // radius 110, its centre lies 1170 m out.
    AddIsland(sea, palette, middle + outward * (layout.OpenWater + offshore + radius), radius, random);
  };
  for (int group = 0; group < IslandGroups; ++group) {
    // Each group keeps to the middle half of its 27.7 degree sector, so neighbouring large islands
    // are at least 13.8 degrees apart.
    const float bearing = (float(group) + random.Range(0.25f, 0.75f)) * 360 / IslandGroups;
    const float offshore = random.Range(60.0f, 450.0f);
    place(bearing, offshore, random.Range(110.0f, 260.0f));
    place(bearing + (group % 3 == 0 ? -8.0f : 8.0f), offshore / 2, random.Range(45.0f, 100.0f));
  }
}

}  // namespace

Object& AddSeascape(const WorldPalette& palette, const SeascapeLayout& layout, Object* parent) {
  Object::Create("Sky", parent).Add<Environment>(palette.Air);
  Object& sea = Object::Create("Sea", parent);
  sea.SetPosition({0, layout.SeaLevel, 0});
  auto& water = sea.Add<WaterSurface>();
  water.Deep = palette.SeaDeep;
  water.Shallow = palette.SeaShallow;
  AddIslands(sea, palette, layout);
  return sea;
}

}  // namespace wd
