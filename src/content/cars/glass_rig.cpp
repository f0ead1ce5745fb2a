/*
 * Makes the panes and lamps of a car breakable and gives the lamps their light. FitGlass and
 * FitLamps walk the lists in the CarBody, put a component on each renderer's object and take its
 * health from the file's "damage" section. Both use AddShards for the burst of splinters.
 */
#include "content/cars/car_rig.h"
#include "vehicle/lights/car_lighting.h"

namespace wd {
namespace {

using namespace Vantor;

ParticleSystem& AddShards(MeshRenderer& glass, int count, Color tint) {
  // A pane's origin may lie far from its glass, since its mesh is placed by its vertices, so the
  // shards start from the centre of the mesh's bounds.
  const Bounds box = glass.SharedMesh->LocalBounds();
  // Turned to throw the shards upwards. Axis::Forward serves as the up hint because the usual one
  // would be parallel to the view direction.
  return glass.Owner()
      .AddChild("Shards", box.Center(), LookRotation(Axis::Up, Axis::Forward))
      .Add<ParticleSystem>(ParticleSettings{.Look = ParticleLook::Shard,
                                            .PlayOnActivate = false,
                                            .Loop = false,
                                            .Burst = count,
                                            .MaxParticles = count,
                                            .Radius = glm::length(box.Extents()) * 0.6f,
                                            .ConeAngle = 75,
                                            .Lifetime = {0.7f, 1.4f},
                                            .Speed = {2, 7},
                                            .Size = {0.05f, 0.16f},
                                            .Spin = {-720, 720},
                                            .StartColor = {{{0, tint}, {1, Colors::White}}},
                                            .Gravity = 1,
                                            .Drag = 0.4f});
}

// Head leaves the switch and takes the return at the end, which also gives the function a result
// on every path.
CarLightType GroupOf(CarBody::LampKind kind) {
  using enum CarBody::LampKind;
  switch (kind) {
    case Brake:
      return CarLightType::Brake;
    case Reverse:
      return CarLightType::Reverse;
    case LeftIndicator:
      return CarLightType::TurnLeft;
    case RightIndicator:
      return CarLightType::TurnRight;
    case Head:
      break;
  }
  return CarLightType::Main;
}

Light& AddBeam(MeshRenderer& lamp) {
  // The lamp's own origin is that of the shell, so the beam is moved to the centre of the lens.
  const Vec3 lens = lamp.SharedMesh->LocalBounds().Center();
  auto& beam = lamp.Owner().AddChild("Beam", lens, Euler(6, 0, 0)).Add<Light>();
  beam.Tint = Rgb(0xfff3d0);
  beam.Range = 30;
  beam.SpotAngle = 55;
  return beam;
}

}  // namespace

void FitGlass(CarRig& rig) {
  for (const CarBody::Pane& pane : rig.Body.Panes) {
    // The component goes on the object that has the renderer, and the cracked material is kept
    // ready for when the pane breaks.
    auto& glass = pane.Renderer->Owner().Add<GlassDO>();
    glass.Health = rig.File["damage"]["glassHealth"].Positive();
    glass.BrokenGlassMaterial = pane.Cracked;
    glass.ShardsParticles = AddShards(*pane.Renderer, 45, Rgb(0x9fdcf5));
    glass.SoundShardsType = VehicleSFX::GlassShardsType::Hard;
  }
}

void FitLamps(CarRig& rig) {
  for (const CarBody::Lamp& lamp : rig.Body.Lamps) {
    auto& light = lamp.Renderer->Owner().Add<LightObject>();
    light.Health = rig.File["damage"]["lampHealth"].Positive();
    light.CarLightType = GroupOf(lamp.Kind);
    light.OnLightMaterial = lamp.Lit;
    light.BrokenGlassMaterial = lamp.Broken;
    // The shards take the tint of the lit material, so `Lit` must not be null.
    light.ShardsParticles = AddShards(*lamp.Renderer, 12, lamp.Lit->Tint);
    light.SoundShardsType = VehicleSFX::GlassShardsType::Easy;
    // Only headlamps cast real light; the other kinds just change material.
    if (lamp.Kind == CarBody::LampKind::Head) light.LightGO = AddBeam(*lamp.Renderer);
  }
  // Added after the loop, when each lamp already has its LightObject.
  rig.Root.Add<CarLighting>();
}

}  // namespace wd
