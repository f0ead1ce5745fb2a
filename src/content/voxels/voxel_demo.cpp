/*
 * Registers a scene whose builder lays out a sea, a walled yard, four voxel exhibits and the
 * walker. The exhibits stand on an arc around the origin, above which the walker starts.
 * AddExhibit gives them their common settings and returns the voxel object, so that Build can then
 * adjust what is special to one.
 */
#include "content/voxels/voxel_demo.h"

#include "content/voxels/voxel_model.h"
#include "content/world/scenery.h"
#include "content/world/seascape.h"
#include "engine/scene/scene.h"

namespace wd {
namespace {

using Krumbel::DestructionType;

constexpr int YardTiles = 14;
constexpr float TileSize = 3;   // m
constexpr float SeaLevel = -4;  // m
constexpr float Distance = 11;  // m from the walker to each exhibit
constexpr float Density = 400;  // kg/m³

void AddYard() {
  constexpr float Side = YardTiles * TileSize;
  MeshBuilder mesh;
  AddSheet(
      mesh, IVec2{YardTiles},
      [](int x, int z) {
        return Vec3{x * TileSize - Side / 2, 0, z * TileSize - Side / 2};
      },
      [](int x, int z) { return Rgb((x + z) % 2 == 0 ? 0x7ccf5a : 0x70c452); });
  // One box, turned by quarters, makes the four walls. With Side at 42 it runs from x = -21 to 22,
  // so each wall fills one corner and none overlap. Its height of 7 around y = -2 reaches from
  // -5.5, below the sea, to 1.5 above the lawn.
  for (float turn : {0, 90, 180, 270}) {
    mesh.At({}, Euler(0, turn, 0)).Painted(Rgb(0xf6e3bd)).Box({0.5f, -2, Side / 2 + 0.5f}, {Side + 1, 7, 1});
  }
  Object& yard = Object::Create("Yard");
  AddSolid(yard, "Lawn", mesh.Build());
  auto& bed = yard.Add<BoxCollider>();  // small debris would slip through a bare sheet
  // Half its height of 4 above this centre is y = 0, so the top is flush with the lawn.
  bed.Center = {0, -2, 0};
  bed.Size = {Side, 4, Side};
}

Krumbel::VoxelObject& AddExhibit(const std::string& model, float width, float bearing, DestructionType type,
                                 float pieceCells) {
  constexpr float PieceSpeed = 3.5f;  // m/s
  const Quat facing = Euler(0, bearing, 0);
  // The same turn sets the spot and the facing, so an exhibit looks straight along the line from
  // the origin.
  const auto [voxels, size] = AddVoxelModel(model, width, {facing * Axis::Forward * Distance, facing});
  voxels.destructionType = type;
  // Reckons the whole bounding box as solid, gaps included.
  voxels.totalMass = size.x * size.y * size.z * Density;
  // The mass of a piece times its speed. Cells of 0.1 m weigh 0.4 kg, so 12 of them at 3.5 m/s
  // give 16.8.
  voxels.destructionGS->collisionForce = std::pow(voxels.objectScale, 3.0f) * Density * pieceCells * PieceSpeed;
  voxels.destructionGS->maxVoxelDistance = 7;
  voxels.destructionSS->soundVolumeScale = 5;
  voxels.particle = VoxelDustEffect();
  return voxels;
}

void Build() {
  AddSeascape(Palettes::Menu, {.SeaLevel = SeaLevel, .OpenWater = 150});
  AddYard();
  AddVoxelSounds();

  AddExhibit("toadstools", 6, -57, DestructionType::PassiveVoxelRemoval, 1);
  AddExhibit("statue", 6, -20, DestructionType::ActiveVoxelRemoval, 1).destructionGS->collisionStrength = 10;
  auto& tower = AddExhibit("tower", 7, 18, DestructionType::FragmentationRemoval, 12);
  tower.destructionFNRS->minFragmentSize = 10;
  tower.destructionFNRS->maxFragmentSize = 26;
  tower.generationType = Krumbel::GenerationType::Fast;
  // Set after AddExhibit, which would otherwise overwrite it with its common value of 7.
  AddExhibit("wall", 8, 60, DestructionType::PreCalculatedFragments, 20).destructionGS->maxVoxelDistance = 1.1f;

  AddDemoWalker();
}

}  // namespace

void RegisterVoxelDemo() { Scene::Register("VoxelDemo", Build); }

}  // namespace wd
