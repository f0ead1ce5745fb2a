#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "vehicle/damage/damageable_object.h"

namespace wd::Vantor {

class VehicleController;
class VehicleDamageController;

struct PartJoint {
  Vec3 hingeAnchor;  // local
  Vec3 hingeAxis{1, 0, 0};
  bool useLimits = false;
  float minLimit = 0;  // degrees
  float maxLimit = 0;
  float bounciness = 0;
  bool useSpring = false;
  float springTargetPosition = 0;  // degrees
  float springForce = 0;
  float springDamper = 0;

  bool UseDetachSpeed = false;  // the wind pushes the part, and in the end tears it off
  float springTargetPositionMaxSpeed = 0;
  float springForceMaxSpeed = 0;
  float maxDetachSpeed = 0;  // m/s
  int carDirection = 1;      // the way of travel in which the wind catches it: 1 forward, -1 backward
  float DetachTime = 0;      // s above that speed
};

/// A door, bonnet or bumper: hits loosen it until it hangs on a hinge, and later it breaks off.
class DetachableObject : public Component {
 public:
  float Mass = 0.1f;  // kg
  float Drag = 0;
  float AngularDrag = 0.05f;
  float LooseForce = 1;           // 0 is loose from the start; negative never comes loose
  float BreakForce = 25;          // N, at the hinge
  std::vector<PartJoint> Joints;  // one is picked at random
  std::vector<Vec3> DamageCheckPoints{Vec3{}};
  bool UseLoseHealth = true;  // damage adds up; otherwise it takes one hit of LooseForce
  bool DisableCollidersBeetwenLoseAndDetach = false;

  bool IsLoose() const { return _isLoose; }
  bool IsDetached() const { return _isDetached; }
  HingeJoint* Hinge() const { return _hinge.Get(); }
  Vec3 InitialPos() const { return _initialPos; }
  float LooseHealth() const { return _looseHealth; }  // the damage force that it takes yet to come loose

  void SetDamageForce(float force);
  void SetAsLoose();
  void RestoreObject();

  void OnStarted() override;
  void OnFrame() override;
  void OnContactBegan(const Collision& collision) override;
  void OnJointBroken(float) override { BreakOff(); }

 private:
  struct ColliderState {
    Ref<Collider> Target;
    bool WasEnabled;
  };

  RigidBody& MakeBody();
  void HangOn(const PartJoint& joint);
  void KillChildren();
  bool IsStretched() const;
  /// True once the wind has torn it off.
  bool FlapInWind();
  void BreakOff();
  void EnableColliders(bool enabled);

  std::vector<Ref<DamageableObject>> _destroyableChilds;
  std::vector<ColliderState> _collidersWithState;
  Ref<RigidBody> _parentBody;
  Ref<VehicleDamageController> _vehicleDamageController;
  Ref<VehicleController> _vehicle;
  Ref<Object> _initialParent;
  Vec3 _initialPos;
  Quat _initialRot;

  Ref<HingeJoint> _hinge;
  PartJoint _chosenJoint;
  Vec3 _onStartJointPos;  // in the vehicle's space
  float _looseHealth = 0;
  float _detachTimer = 0;
  bool _isLoose = false;
  bool _isDetached = false;
  bool _childsIsDestroyed = false;
};

/// Takes a body or a joint out of the simulation at once, and not only when it is destroyed. Null is passed over.
void RemoveNow(Component* component);

}  // namespace wd::Vantor
