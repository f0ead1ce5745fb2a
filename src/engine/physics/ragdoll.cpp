#include "engine/physics/ragdoll.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace wd {
namespace {

constexpr float Rebound = 1.15f;   // it leaves a little faster than what hit it, or it would be run over
constexpr float Flail = 0.1f;      // share of the speed that differs from bone to bone
constexpr float Tumble = 0.35f;    // rad/s of somersault for each m/s
constexpr float Stiffness = 0.2f;  // N m of joint friction for each kilogram

Vec3 VelocityOfHeaviestNear(Vec3 point, float reach, const Object& except) {
  const RigidBody* heaviest = nullptr;
  for (const Collider* collider : Physics::OverlapSphere(point, reach)) {
    const RigidBody* body = collider->Body();
    if (!body || body->IsKinematic || body->Owner().IsWithin(except)) continue;
    if (!heaviest || body->Mass > heaviest->Mass) heaviest = body;
  }
  return heaviest ? heaviest->Velocity : Vec3{};
}

/// A joint counts its angles from the pose in which it is made, and the limits are meant from the rest pose.
void Hinge(const Ragdoll::Bone& bone, RigidBody& parent) {
  const Vec3 posed = EulerAngles(bone.Part->LocalRotation());
  auto& joint = bone.Part->Add<ConfigurableJoint>();
  joint.ConnectedBody = parent;
  joint.AngularFriction = bone.Mass * Stiffness;
  for (int axis = 0; axis < 3; ++axis) {
    const float angle = DeltaAngle(0, posed[axis]);
    joint.AngularLimits[axis] = {bone.Limits[axis].Min - angle, bone.Limits[axis].Max - angle};
  }
}

}  // namespace

void Ragdoll::Kill() {
  if (std::exchange(_isDead, true) || Bones.empty()) return;
  const Vec3 middle = Bones.front().Part->Position();
  const Vec3 blow = VelocityOfHeaviestNear(middle, Reach, Owner());
  const float speed = glm::length(blow);
  // Struck at the knees, it turns head toward the blow.
  const Vec3 spin = glm::cross(blow, Axis::Up) * Tumble;

  for (const Bone& bone : Bones) {
    Object& part = *bone.Part;
    RigidBody* parent = &bone == &Bones.front() ? nullptr : part.Parent()->GetInParents<RigidBody>();
    auto& body = part.GetOrAdd<RigidBody>();
    body.IsKinematic = false;
    body.Mass = bone.Mass;
    body.InertiaScale = 3;
    body.Drag = 0.1f;
    body.AngularDrag = 0.6f;
    body.AngularVelocity = spin;
    body.Velocity = blow * Rebound + Axis::Up * speed * Lift + glm::cross(spin, part.Position() - middle) +
                    Random().InsideUnitSphere() * speed * Flail;
    for (Collider* collider : part.GetAll<Collider>()) collider->SetEnabled(true);
    if (parent) Hinge(bone, *parent);
  }
}

}  // namespace wd
