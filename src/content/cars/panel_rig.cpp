#include "content/cars/car_rig.h"
#include "content/layers.h"
#include "engine/core/time.h"

namespace wd {
namespace {

using namespace Vantor;

constexpr float MinThickness = 0.08f;  // m, of a panel's collider
constexpr float FlingShare = 0.3f;     // of the speed of an impact

const char* KeyOf(CarBody::PanelKind kind) {
  using enum CarBody::PanelKind;
  switch (kind) {
    case Bonnet:
      return "bonnet";
    case Boot:
      return "boot";
    case LeftDoor:
    case RightDoor:
      return "door";
    case FrontBumper:
    case RearBumper:
      return "bumper";
    case Spoiler:
      break;
  }
  return "spoiler";
}

PartJoint HingeOf(const CarBody::Panel& panel, float mass, const DataNode& tuning) {
  const float opensTo = tuning["opensTo"].Within(1, 170);
  const float restsAt = tuning["restsAt"].Within(0, opensTo);
  PartJoint joint{.hingeAxis = panel.HingeAxis,
                  .useLimits = true,
                  .maxLimit = opensTo,
                  .bounciness = 0.3f,
                  .useSpring = true,
                  .springTargetPosition = restsAt,
                  .springForce = mass * 12,
                  .springDamper = mass * 0.3f};
  if (const auto speed = tuning.Find("tearsAtSpeed")) {
    joint.UseDetachSpeed = true;
    joint.springTargetPositionMaxSpeed = Lerp(restsAt, opensTo, 0.3f);
    joint.springForceMaxSpeed = joint.springForce * 2;
    joint.maxDetachSpeed = speed->Positive();
    joint.DetachTime = 1.5f;
  }
  return joint;
}

/// The middle, and the two ends of its longest side.
std::vector<Vec3> CheckPointsOf(const Bounds& box) {
  const Vec3 half = box.Extents();
  const Vec3 along = half.x > half.z ? Vec3{half.x, 0, 0} : Vec3{0, 0, half.z};
  return {box.Center(), box.Center() - along, box.Center() + along};
}

DetachableObject& Hinge(const CarBody::Panel& panel, const DataNode& tuning) {
  tuning.AllowOnly({"mass", "looseAt", "breakSpeed", "opensTo", "restsAt", "tearsAtSpeed"});
  Object& object = panel.Renderer->Owner();
  const Bounds box = panel.Renderer->SharedMesh->LocalBounds();
  object.Layer = Layers::CarPart;
  auto& collider = object.Add<BoxCollider>();
  collider.Center = box.Center();
  collider.Size = glm::max(box.Size() * 0.85f, MinThickness);
  collider.SetEnabled(false);

  auto& part = object.Add<DetachableObject>();
  part.Mass = tuning["mass"].Positive();
  part.Drag = 0.15f;
  part.AngularDrag = 0.4f;
  part.LooseForce = tuning["looseAt"].Positive();
  part.BreakForce = part.Mass * tuning["breakSpeed"].Positive() / Time::PhysicsStep;
  part.Joints = {HingeOf(panel, part.Mass, tuning)};
  part.DamageCheckPoints = CheckPointsOf(box);
  part.DisableCollidersBeetwenLoseAndDetach = true;
  return part;
}

/// A panel comes loose after the impact has stopped the car. This gives it back some of the speed that it had, up
/// and away from the car: the hinge turns what it can into a swing, and breaks when the rest is more than it takes.
void Fling(DetachableObject& part, const DamageData& hit, Vec3 carCenter) {
  if (!part.Hinge()) return;
  const Vec3 middle = part.Owner().TransformPoint(part.DamageCheckPoints.front());
  const float speed = std::abs(glm::dot(hit.DamageForce, hit.SurfaceNormal)) * hit.MassFactor;
  const Vec3 outward = ProjectOnPlane(Normalized(middle - carCenter), hit.SurfaceNormal);
  const Vec3 way = Normalized(outward + Axis::Up * 0.8f + hit.SurfaceNormal * 0.3f);
  part.Owner().Require<RigidBody>().Velocity += way * (speed * FlingShare);
}

}  // namespace

void HingePanels(CarRig& rig) {
  VehicleDamageController& damage = *rig.Damage;
  for (const CarBody::Panel& panel : rig.Body.Panels) {
    DetachableObject& part = Hinge(panel, rig.File["panels"][KeyOf(panel.Kind)]);
    damage.OnDamageAction.Add(part,
                              [&part, &damage](const DamageData& hit) { Fling(part, hit, damage.CenterPoint()); });
  }
}

}  // namespace wd
