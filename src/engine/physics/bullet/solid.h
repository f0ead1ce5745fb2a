#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/bullet/shapes.h"
#include "engine/physics/rigid_body.h"

class btDynamicsWorld;

namespace wd {

class Solid;

/// A collider as the simulation holds it.
struct Piece {
  Ref<Collider> Source;
  long Serial = 0;  // orders reports alike in every run
  bool IsStale = false;
  bool HasMoved = false;

  Ref<RigidBody> Body;
  Shape Form;
  btTransform Local = btTransform::getIdentity();  // from its solid's object
  Vec3 Scale;
  int Layer = 0;
  bool IsZone = false;
  float Friction = 0;
  float Bounciness = 0;
  std::shared_ptr<Solid> Holder;  // its body's; scenery and zones have one of their own
};

/// One object of the library's world: a rigid body with its colliders, or a lone piece of scenery, or a zone.
class Solid {
 public:
  Solid(btDynamicsWorld& world, long serial, RigidBody* body);
  Solid(const Solid&) = delete;

  static Solid& Of(const btCollisionObject& native) { return *static_cast<Solid*>(native.getUserPointer()); }
  /// For a kilogram.
  static Vec3 BoxInertia(Vec3 size);

  bool IsDynamic() const { return IsBody && !Native.isStaticOrKinematicObject(); }
  /// A car and the like, whose steps are split so that it never passes through anything.
  bool SplitsSteps() const { return IsBody && Body->ContinuousCollision; }
  bool IsZone() const { return !Pieces.empty() && Pieces.front()->IsZone; }
  bool IsInWorld() const { return Native.isInWorld(); }
  /// The piece that a contact's child index names.
  const Piece& PieceAt(int index) const;
  Vec3 VelocityBeforeAt(Vec3 point) const;

  /// Takes the object's pose as the truth, as opposed to giving it one.
  bool FollowsObject() const { return WasMoved || _isCarried; }
  /// Where a kinematic body goes in the next step.
  Pose& Destination();
  void Teleport(const Pose& pose);
  void Leave();

  /// Takes in a move of its object, and a change of its pieces or of the body's kind.
  void Settle();
  void BeginStep();
  void BeginSubStep();
  void EndSubStep(float shareOfStep);
  void EndStep();
  Pose PoseToShow(float share) const;

  const long Serial;
  const bool IsBody;
  Ref<RigidBody> Body;
  const Object* const BodyObject;  // for telling moves apart, never followed
  btRigidBody Native;              // its origin is the centre of mass
  std::vector<std::shared_ptr<Piece>> Pieces;
  Pose Now;
  Pose Before;    // a step earlier
  Vec3 Center;    // of mass, from the object
  Bounds Extent;  // of the pieces, from the object
  bool WasMoved = false;
  bool IsShapeStale = true;
  bool IsShownAtRest = false;
  bool IsClearOfScenery = false;  // all through the last step: its centre cannot have crossed any
  /// Whether its body's object or a piece's listens for contacts, as the contact reports found in one of their steps.
  bool HasContactListeners = false;
  long ContactListenersFoundIn = -1;

 private:
  void TakeMove();
  void Rebuild();
  void Place(const Pose& pose);
  void TakeFields();
  void TakeMassFields();
  void AimAtDestination();
  void StopAtScenery(Vec3 from);
  void DozeOff();

  btDynamicsWorld& _world;
  std::unique_ptr<btCompoundShape> _compound;
  std::vector<std::shared_ptr<btCollisionShape>> _shapesInUse;
  std::optional<Pose> _destination;
  bool _isCarried = false;  // kinematic, and led by its object
  Vec3 _scale{1};
  Vec3 _force, _torque;
  Vec3 _velocityBefore, _spinBefore;
  /// The body's mass, inertia, freezes, gravity and drag, which seldom change, as the library was last given them.
  struct MassFields {
    float Mass = -1;  // kg
    float InertiaScale = 0;
    glm::bvec3 FreezePosition, FreezeRotation;
    bool UseGravity = false;
    float Drag = 0, AngularDrag = 0;  // 1/s
    bool operator==(const MassFields&) const = default;
  };
  MassFields _massFields;
};

}  // namespace wd
