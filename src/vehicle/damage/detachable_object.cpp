/*
 * Takes a vehicle part from fixed to loose to broken off, and back again. SetDamageForce wears it
 * down until SetAsLoose gives it a body of its own and, where the vehicle has a body and a joint
 * is listed, hangs it on a hinge. From then on OnFrame calls BreakOff once the part is torn off by
 * the wind, stretched too far or without a hinge. RestoreObject undoes this from what OnStarted
 * recorded, so OnStarted has to run first.
 */
#include "vehicle/damage/detachable_object.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "vehicle/base/extensions.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/drive/vehicle_controller.h"

namespace wd::Vantor {
namespace {

// Squared to spare a root: a gap of 0.2 m gives 0.04 and holds, one of 0.25 m gives 0.0625 and
// breaks.
constexpr float MaxSquaredStretch = 0.05f;  // m²

}  // namespace

void RemoveNow(Component* component) {
  if (!component) return;
  component->SetEnabled(false);
  component->Destroy();
}

void DetachableObject::OnStarted() {
  _destroyableChilds = ToRefs(Owner().GetAllInChildren<DamageableObject>());
  for (Collider* collider : Owner().GetAllInChildren<Collider>(Inactive::Include)) {
    _collidersWithState.push_back({collider, collider->IsEnabled()});
  }
  _parentBody = TransformExtensions::GetTopmostParentComponent<RigidBody>(Owner());
  _vehicleDamageController = Owner().GetInParents<VehicleDamageController>();
  if (_vehicleDamageController) _vehicle = _vehicleDamageController->Owner().Get<VehicleController>();
  _initialParent = Owner().Parent();
  _initialPos = Owner().LocalPosition();
  _initialRot = Owner().LocalRotation();
  _looseHealth = LooseForce;
  // Comes last, since loosening reads the recorded body and place and may take the part out of its
  // parent.
  if (LooseForce == 0) SetAsLoose();
}

// With LooseForce 1, hits of 0.6 and 0.5 loosen the part at the second when UseLoseHealth is set,
// and not at all when it is not.
void DetachableObject::SetDamageForce(float force) {
  if (_isLoose || LooseForce <= 0) return;
  if (UseLoseHealth) _looseHealth -= force;
  if (UseLoseHealth ? _looseHealth <= 0 : force >= LooseForce) SetAsLoose();
}

void DetachableObject::SetAsLoose() {
  if (std::exchange(_isLoose, true)) return;
  BuildInert([this] {
    RigidBody& body = MakeBody();
    if (DisableCollidersBeetwenLoseAndDetach) EnableColliders(false);
    if (!_parentBody) {
      Owner().SetParent(nullptr);
      return;
    }
    // The part's mass now sits on its own body, so it leaves the vehicle's. RestoreObject does not
    // give it back; the controller's repair resets the vehicle's mass.
    _parentBody->Mass -= Mass;
    body.Velocity = _parentBody->PointVelocity(Owner().Position());
    body.AngularVelocity = _parentBody->AngularVelocity;
    // Without a joint no hinge is made, and the next OnFrame breaks the part off through
    // IsStretched.
    if (!Joints.empty()) HangOn(Random().Pick(Joints));
  });
}

RigidBody& DetachableObject::MakeBody() {
  auto& body = Owner().GetOrAdd<RigidBody>();
  body.Mass = Mass;
  body.Drag = Drag;
  body.AngularDrag = AngularDrag;
  return body;
}

void DetachableObject::HangOn(const PartJoint& joint) {
  _chosenJoint = joint;
  auto& hinge = Owner().Add<HingeJoint>();
  hinge.ConnectedBody = _parentBody;
  hinge.Anchor = joint.hingeAnchor;
  hinge.ConnectedAnchor = InitialPos() + joint.hingeAnchor;
  hinge.Axis = joint.hingeAxis;
  hinge.UseLimits = joint.useLimits;
  hinge.Limits = {joint.minLimit, joint.maxLimit, joint.bounciness};
  hinge.UseSpring = joint.useSpring;
  hinge.Spring = {joint.springForce, joint.springDamper, joint.springTargetPosition};
  hinge.BreakForce = BreakForce;
  _hinge = hinge;
  _onStartJointPos = _parentBody->Owner().InverseTransformPoint(Owner().TransformPoint(joint.hingeAnchor));
}

void DetachableObject::OnFrame() {
  if (!_isLoose) return;
  KillChildren();
  // Worked out before the stretch test, because FlapInWind also sets the spring and the timer.
  const bool isTornOff = _hinge && _chosenJoint.UseDetachSpeed && _vehicle && FlapInWind();
  if (isTornOff || IsStretched()) BreakOff();
}

void DetachableObject::KillChildren() {
  if (std::exchange(_childsIsDestroyed, true)) return;
  for (const auto& child : _destroyableChilds) {
    if (child) child->Kill();
  }
}

/// By true poses: just after a crash the vehicle is still shown well short of where its loose part began.
bool DetachableObject::IsStretched() const {
  if (!_hinge || !_parentBody) return true;
  // A pose turns and moves but does not scale, so the scale is multiplied in beforehand.
  const Vec3 onVehicle = _parentBody->TruePose().TransformPoint(_onStartJointPos * _parentBody->Owner().WorldScale());
  const Vec3 onPart = Owner().Require<RigidBody>().TruePose().TransformPoint(_hinge->Anchor * Owner().WorldScale());
  return LengthSquared(onVehicle - onPart) > MaxSquaredStretch;
}

bool DetachableObject::FlapInWind() {
  const PartJoint& joint = _chosenJoint;
  const float speed = _vehicle->CurrentSpeed();
  const bool catchesWind = joint.carDirection * _vehicle->VehicleDirection() >= 0;
  _hinge->UseSpring = true;
  // Halfway to maxDetachSpeed the force lies halfway between the two: 10 and 50 give 30.
  _hinge->Spring.Spring =
      Lerp(joint.springForce, joint.springForceMaxSpeed, InverseLerp(0, joint.maxDetachSpeed, speed));
  _hinge->Spring.TargetPosition = catchesWind ? joint.springTargetPositionMaxSpeed : joint.springTargetPosition;

  const bool isTearing = catchesWind && speed > joint.maxDetachSpeed;
  // A frame at or below the speed, or of travel the other way, starts the count again, so
  // DetachTime has to pass unbroken.
  _detachTimer = isTearing ? _detachTimer + Time::Delta() : 0;
  return isTearing && _detachTimer >= joint.DetachTime;
}

// While the part hangs, its contacts count as the vehicle's; before that and after it breaks off
// they are dropped here.
void DetachableObject::OnContactBegan(const Collision& collision) {
  if (!_isLoose || _isDetached) return;
  if (_vehicleDamageController) _vehicleDamageController->OnCollision(collision, false);
  if (_vehicle) _vehicle->OnContactBegan(collision);
}

void DetachableObject::BreakOff() {
  // A hinge may break in the very step that made it, before a frame has broken the glass.
  KillChildren();
  SetEnabled(false);
  _isDetached = true;
  if (_hinge) {
    RemoveNow(std::exchange(_hinge, nullptr).Get());
    Owner().Require<RigidBody>().Velocity *= 0.5f;
  }
  EnableColliders(true);
  Owner().SetParent(nullptr);
}

void DetachableObject::RestoreObject() {
  if (!_initialParent) return;
  RemoveNow(std::exchange(_hinge, nullptr).Get());
  // A part that is loose from the start keeps its body, which SetAsLoose takes up again below.
  if (LooseForce != 0) RemoveNow(Owner().Get<RigidBody>());
  SetEnabled(true);
  // Cleared before SetAsLoose is called again, which would otherwise return at once.
  _isLoose = _childsIsDestroyed = _isDetached = false;
  _detachTimer = 0;
  // The parent comes first, because the recorded pose is relative to it.
  Owner().SetParent(_initialParent.Get());
  Owner().SetLocalPose({_initialPos, _initialRot});
  for (const auto& [collider, wasEnabled] : _collidersWithState) {
    if (collider) collider->SetEnabled(wasEnabled);
  }
  _looseHealth = LooseForce;
  if (LooseForce == 0) SetAsLoose();
}

void DetachableObject::EnableColliders(bool enabled) {
  for (const ColliderState& state : _collidersWithState) {
    if (state.Target) state.Target->SetEnabled(enabled);
  }
}

}  // namespace wd::Vantor
