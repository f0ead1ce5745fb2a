#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <memory>

#include "engine/physics/bullet/solid.h"
#include "engine/physics/joint.h"

namespace wd {

/// A joint as the simulation holds it.
class Constraint {
 public:
  /// `connected` is null for a joint to the world.
  Constraint(btDynamicsWorld& world, Joint& joint, std::shared_ptr<Solid> own, std::shared_ptr<Solid> connected);
  Constraint(const Constraint&) = delete;
  ~Constraint();

  bool HasItsBodies() const { return _own->IsInWorld() && (!_connected || _connected->IsInWorld()); }
  void BeginStep();
  void EndSubStep(float shareOfStep);
  /// The mean over the whole step, so that it does not depend on the splitting.
  float Force() const { return glm::length(_force); }
  bool IsOverloaded() const;

  const Ref<Joint> Source;

 private:
  void Configure(const HingeJoint& hinge);
  void Configure(const ConfigurableJoint& joint);
  void SoftenSlide(int axis, const SoftJointLimitSpring& spring);
  /// The mass that a push along the slide axis meets, of both bodies together.
  float MassAlong(int axis);
  void LimitTurn(int axis, const std::optional<JointLimits>& limits);

  btDynamicsWorld& _world;
  std::shared_ptr<Solid> _own, _connected;
  btTransform _ownFrame, _connectedFrame;  // from the bodies' objects
  btRigidBody _ground{0, nullptr, nullptr};
  btGeneric6DofSpring2Constraint _native;
  btJointFeedback _feedback{};
  Vec3 _force, _torque;
};

}  // namespace wd
