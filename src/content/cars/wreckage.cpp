/*
 * Prepares what a car sheds when it blows up. AddWreckage stows five pieces in an inactive hold
 * and puts a PanelBurst on the fire; both wait for activation, when OnStarted throws a piece or
 * springs the panels. The colliders it returns are the caller's handles to the stowed pieces.
 */
#include "content/cars/wreckage.h"

#include "content/layers.h"
#include "engine/core/random.h"
#include "engine/geometry/mesh_builder.h"
#include "vehicle/damage/detachable_object.h"

namespace wd {
namespace {

constexpr Color Iron = Rgb(0x3b4150), Steel = Rgb(0xb9c2cf), Rubber = Rgb(0x1e2129), Enamel = Rgb(0xd8402f);

/// Leaves with the car's speed and the blast's.
class Shrapnel : public Component {
 public:
  Ref<RigidBody> Car;

  void OnStarted() override {
    auto& body = Owner().Require<RigidBody>();
    // The lift of 7 outweighs the random 6, so even a piece thrown straight down rises at 1 m/s
    // against the share of the car's velocity that it keeps.
    body.Velocity = Car->Velocity * 0.9f + Axis::Up * 7.0f + Random().OnUnitSphere() * 6.0f;
    body.AngularVelocity = Random().OnUnitSphere() * 9.0f;
  }
};

class PanelBurst : public Component {
 public:
  std::vector<Ref<Vantor::DetachableObject>> Panels;

  void OnStarted() override {
    for (const auto& panel : Panels) {
      // By the time the fire starts, a panel may be gone or already hanging loose from an earlier
      // hit; both are passed over.
      if (panel && !panel->IsLoose()) panel->SetAsLoose();
    }
  }
};

MeshPtr EngineBlock() {
  MeshBuilder mesh;
  mesh.Painted(Iron).Box({}, {0.45f, 0.4f, 0.6f}).Painted(Enamel).Box({0, 0.24f, 0}, {0.3f, 0.1f, 0.54f});
  mesh.Painted(Steel).Cylinder({0, 0, 0.3f}, {0, 0, 0.37f}, 0.16f, 0.16f, 8);
  return mesh.Build("Engine block");
}

MeshPtr Seat() {
  MeshBuilder mesh;
  mesh.Painted(Enamel).Box({}, {0.48f, 0.14f, 0.5f});
  // The headrest is placed in this tilted frame too, so it leans back with the backrest.
  mesh.At({0, 0.05f, -0.22f}, Euler(-14, 0, 0)).Box({0, 0.28f, 0}, {0.46f, 0.56f, 0.12f});
  mesh.Painted(Iron).Box({0, 0.66f, 0}, {0.24f, 0.16f, 0.1f});
  return mesh.Build("Seat");
}

MeshPtr SpareWheel() {
  MeshBuilder mesh;
  mesh.Painted(Rubber).Cylinder({0, -0.09f, 0}, {0, 0.09f, 0}, 0.31f, 0.31f, 12);
  mesh.Painted(Steel).Cylinder({0, -0.1f, 0}, {0, 0.1f, 0}, 0.18f, 0.18f, 8);
  return mesh.Build("Spare wheel");
}

MeshPtr Silencer() {
  MeshBuilder mesh;
  mesh.Painted(Steel).Cylinder({0, 0, -0.25f}, {0, 0, 0.25f}, 0.12f, 0.12f, 8);
  mesh.Painted(Iron).Cylinder({0, 0, -0.45f}, {0, 0, 0.6f}, 0.04f, 0.04f, 6);
  return mesh.Build("Silencer");
}

MeshCollider& Stow(Object& hold, const MeshPtr& mesh, Vec3 position) {
  Object& piece = hold.AddChild(mesh->Name, position);
  piece.Add<MeshRenderer>(mesh);
  auto& body = piece.Add<RigidBody>();
  body.Mass = 15;
  // Kinematic and with its collider off, a stowed piece neither falls nor pushes against the car
  // around it.
  body.IsKinematic = true;
  // The search starts at the hold, because the piece now has a rigid body of its own.
  piece.Add<Shrapnel>().Car = hold.GetInParents<RigidBody>();
  auto& collider = piece.Add<MeshCollider>();
  collider.SharedMesh = mesh;
  collider.Convex = true;
  collider.SetEnabled(false);
  return collider;
}

}  // namespace

std::vector<Ref<MeshCollider>> AddWreckage(CarRig& rig, Object& fire) {
  // The panels are gathered once, here, so they must be hinged before this call.
  fire.Add<PanelBurst>().Panels = ToRefs(rig.Root.GetAllInChildren<Vantor::DetachableObject>());

  Object& hold = rig.Root.AddChild("Wreckage");
  hold.Layer = Layers::CarPart;
  // Switched off before the pieces go in, so that no Shrapnel starts while it is still stowed.
  hold.SetActive(false);
  rig.Damage->IgnoreFindInChildsMeshesAndColliders.push_back(hold);
  const float tail = rig.Body.Extent.Min.z;
  const MeshPtr seat = Seat();
  // The last two are placed from the tail, to suit any length of body: with the tail at -2, the
  // spare wheel lies at -1.4 and the silencer at -1.2.
  return {Stow(hold, EngineBlock(), rig.Body.EngineBay), Stow(hold, seat, {-0.4f, 0.6f, 0}),
          Stow(hold, seat, {0.4f, 0.6f, 0}), Stow(hold, SpareWheel(), {0, 0.7f, tail + 0.6f}),
          Stow(hold, Silencer(), {0.4f, 0.35f, tail + 0.8f})};
}

}  // namespace wd
