/*
 * Places the level's finish from its "finish" entry: a chequered hoop, a bullseye inside it and a
 * trigger zone that a Finish component shares an object with. FinishEffects subscribes to that
 * component's callback; when it comes, the confetti plays and the car's parts change layer. The
 * zone, the hoop and the sign are all sized from one radius, so they keep their proportions.
 */
#include "content/layers.h"
#include "content/levels/props/shapes.h"
#include "content/levels/views.h"
#include "content/ui/theme.h"
#include "content/world/scenery.h"
#include "engine/render/particle_system.h"
#include "game/modes/car_main.h"
#include "game/modes/finish.h"

namespace wd::Levels {
namespace {

constexpr int Sides = 32;
constexpr float ZoneDepth = 2;  // m

/// From the finish on, the wreck passes through all that could keep it from the sea.
class FinishEffects : public Component {
 public:
  Ref<ParticleSystem> Confetti;

  // Finish has to be on the same object, which AddFinish sees to.
  void OnStarted() override { Owner().Require<wd::Finish>().FinishCallback.Add(*this, &FinishEffects::Celebrate); }

 private:
  void Celebrate() {
    // Only the first call gets past this, however often the callback comes.
    if (std::exchange(_isReached, true)) return;
    Confetti->Play();
    Object& car = CarMain::Instance().Owner();
    MakeWreck(car);
    // The colliders are refreshed once the whole car has its new layers, so that none is refreshed
    // with an old one.
    for (Collider* collider : car.GetAllInChildren<Collider>()) collider->Refresh();
  }

  static void MakeWreck(Object& part) {
    // Parts on other layers keep theirs, but the walk still goes on to their children.
    if (part.Layer == Layers::Vehicle) part.Layer = Layers::Wreck;
    for (Object* child : part.Children()) MakeWreck(*child);
  }

  bool _isReached = false;
};

/// A chequered hoop on two legs that stand in the sea.
MeshPtr MakeFrame(float radius, float height, const RoadPalette& paint) {
  MeshBuilder mesh;
  // A tile is 1/64 of the hoop's inner circumference, about 1.47 m at a radius of 15. The even
  // number of tiles lets the chequers meet without a flaw where the circle closes.
  const float tile = 2 * Pi * radius / Sides * 0.5f;
  for (int side = 0; side < 2 * Sides; ++side) {
    mesh.At({}, Euler(0, 0, float(side) * 180 / Sides));
    for (int row = 0; row < 2; ++row) {
      const float out = radius + tile * (0.5f + float(row));
      // The width grows with the row's distance from the centre, and 3% on top makes neighbours
      // overlap, so no gaps show between the straight boxes.
      mesh.Painted((side + row) % 2 ? Colors::White : Charcoal)
          .Box({0, out, 0}, {Pi * out / Sides * 1.03f, tile, 1.6f});
    }
  }
  // Clears the last tile's rotation, which would tilt the legs.
  mesh.At({});
  for (const float side : {-1.0f, 1.0f}) {
    // `height` is the target's own height, so the feet end at 1 m below zero in the world, splayed
    // outwards by 8% of it.
    const Vec3 hinge{side * (radius + 2 * tile + 0.8f), 0, 0}, foot{hinge.x + side * height * 0.08f, -height - 1, 0};
    mesh.Painted(paint.Trim).Ellipsoid(hinge, Vec3{2});
    mesh.Painted(paint.Structure).Cylinder(foot, hinge, 1.8f, 1);
    mesh.Painted(paint.Accent).Cylinder(foot, foot + Axis::Up * 3.5f, 3.6f, 3);
  }
  return mesh.Build("Finish frame");
}

MeshPtr MakeBullseye(float radius) {
  constexpr std::array Rings{Theme::Red, Colors::White, Theme::Red, Colors::White, Theme::Gold};
  MeshBuilder mesh;
  for (std::size_t ring = 0; ring < Rings.size(); ++ring) {
    const float size = radius * (1 - float(ring) / Rings.size());
    // Each smaller disc is thicker than the one round it, from 0.2 m up to 1.4 m in all, so it
    // stands out on both faces and is not hidden inside.
    const Vec3 half{0, 0, 0.1f + 0.15f * float(ring)};
    mesh.Painted(Rings[ring]).Cylinder(-half, half, size, size, Sides);
  }
  return mesh.Build("Bullseye");
}

Object& AddSign(Object& target, float radius) {
  Object& sign = target.AddChild("Sign");
  sign.Add<MeshRenderer>(MakeBullseye(radius), MakeMaterial({.Name = "Bullseye", .IsLit = false})).CastsShadow = false;
  // At 1.45 radii the word is above the hoop, whose outer edge is at about 1.2.
  AddLettering(sign, "FINISH", {0, radius * 1.45f, 0}, radius * 0.5f).Tint = Theme::Gold;
  return sign;
}

/// The bullseye bursts into these.
ParticleSettings ConfettiOf(float radius) {
  // PlayOnActivate is off because the burst waits for Celebrate.
  return {.Look = ParticleLook::Square,
          .PlayOnActivate = false,
          .Loop = false,
          .Burst = 200,
          .Shape = EmitterShape::Box,
          .BoxSize = {radius * 1.5f, radius * 1.5f, 1},
          .Lifetime = {2, 3.5f},
          .Speed = {10, 55},
          .Size = {0.4f, 0.9f},
          .Spin = {-400, 400},
          .StartColor = {{{0, Theme::Red}, {0.4f, Theme::Red}, {0.5f, Colors::White}, {1, Theme::Gold}}},
          .Gravity = 0.7f,
          .Drag = 0.7f};
}

}  // namespace

void AddFinish(Level& level) {
  const DataNode node = level.File["finish"];
  AllowKeys(node, {PlaceKeys, "radius"});
  const Pose pose = Levelled(level.Places.Locate(node));
  const float radius = node.Has("radius") ? node["radius"].Within(3, 40) : 15;
  // It is the lowest point of the opening that must clear the sea, not the centre.
  level.RequireAboveSea(node, pose.Position.y - radius);

  Object& target = level.Root.AddChild("Finish", pose.Position, pose.Rotation);
  AddDecoration(target, "Frame", MakeFrame(radius, pose.Position.y, level.Paint));
  target.Layer = Layers::Zone;
  // Two rows of tiles add about 0.196 of the radius, so 1.2 reaches just past the hoop's outer
  // edge at any size: 18 m against 17.95 m for a radius of 15.
  const float reach = radius * 1.2f;  // grazing the hoop counts
  auto& zone = target.Add<MeshCollider>();
  zone.SharedMesh = MeshBuilder().Cylinder({}, {0, 0, ZoneDepth}, reach, reach, 16).Build("Finish zone");
  zone.IsTrigger = true;

  auto& finish = target.Add<Finish>();
  finish.Mesh = target.Add<MeshRenderer>(zone.SharedMesh);
  finish.CanvasFinish = AddSign(target, radius);
  target.Add<FinishEffects>().Confetti = target.AddChild("Confetti").Add<ParticleSystem>(ConfettiOf(radius));

  // The landmarks go on for 120 m behind the target, along the way it faces.
  for (const float beyond : {0.0f, 60.0f, 120.0f}) level.Landmarks.push_back(pose.TransformPoint({0, 0, beyond}));
  AddPreview(level, ShotOf({pose.TransformPoint({0, 0, -20}), pose.Rotation}, {-24, 14, -80}));
}

}  // namespace wd::Levels
