#include "content/layers.h"
#include "content/levels/level.h"
#include "content/world/seascape.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/flow/constants.h"
#include "game/modes/death_zones.h"

namespace wd::Levels {
namespace {

constexpr float Margin = 900;  // m round the course: further than anything flies
constexpr float DeathZoneTop = 4, WaterZoneBottom = -3, SeaBed = -7;

/// What falls in is slowed, and sinks gently to the sea bed.
class WaterDrag : public Component {
 public:
  void OnZoneEntered(Collider& other) override {
    constexpr float Drag = 6, SpeedKept = 0.2f;
    RigidBody* body = other.Body();
    if (!body || body->Drag == Drag) return;
    body->Drag = Drag;
    body->AngularDrag = Drag / 2;
    body->Velocity *= SpeedKept;
  }
};

/// The sea has no underside to show.
class KeepCameraDry : public Component {
 public:
  static constexpr int TickOrder = 200;  // after everything that moves a camera

  void OnLateFrame() override {
    constexpr float Lowest = 1;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    if (const Vec3 eye = camera->Owner().Position(); eye.y < Lowest)
      camera->Owner().SetPosition({eye.x, Lowest, eye.z});
  }
};

/// A layer that lies under the whole level.
BoxCollider& AddSlab(Object& object, const Bounds& extent, float bottom, float top) {
  object.Layer = Layers::Zone;
  auto& slab = object.Add<BoxCollider>();
  slab.IsTrigger = true;
  slab.Center = Flattened(extent.Center()) + Axis::Up * (bottom + top) / 2.0f;
  slab.Size = {extent.Size().x + 2 * Margin, top - bottom, extent.Size().z + 2 * Margin};
  return slab;
}

/// No car reaches the water without passing it.
void AddDeathZone(Level& level, const Bounds& extent) {
  Object& zone = level.Root.AddChild("Death zone");
  const BoxCollider& slab = AddSlab(zone, extent, 0, DeathZoneTop);
  Object& outline = zone.AddChild("Outline", slab.Center);
  outline.SetLocalScale(slab.Size);
  zone.Add<AreaDeath>().Mesh = outline.Add<MeshRenderer>(CubeMesh());
  if (level.Mode == GameEnum::LevelType::Crash) zone.Add<AreaDeath_Crash>();
  if (level.Mode == GameEnum::LevelType::Dummy) zone.Add<AreaDeath_Dummy>();
  if (level.Mode == GameEnum::LevelType::Demolition) zone.Add<AreaDeath_Demolition>();
}

}  // namespace

void AddSea(Level& level) {
  const Bounds extent = level.Extent();
  const Vec3 middle = extent.Center();
  const float openWater = glm::length(Flattened(extent.Extents())) + 350;
  Object& sea = AddSeascape(level.World, {.Middle = {middle.x, middle.z}, .OpenWater = openWater}, &level.Root);
  sea.Add<KeepCameraDry>();

  Object& water = level.Root.AddChild("Water");
  water.Tag = Tags::Water;
  AddSlab(water, extent, WaterZoneBottom, 0);
  water.Add<WaterDrag>();
  AddSlab(water.AddChild("Sea bed"), extent, SeaBed - 20, SeaBed).IsTrigger = false;
  if (level.Mode == GameEnum::LevelType::Dummy) {
    Object& splashdown = water.AddChild("Splashdown");  // a dummy that flies into the sea has landed too
    splashdown.Tag = Tags::Ground;
    AddSlab(splashdown, extent, WaterZoneBottom, 0);
  }
  AddDeathZone(level, extent);
}

}  // namespace wd::Levels
