#pragma once

#include "engine/physics/rigid_body.h"
#include "framework/base/mono_base.h"

namespace wd {

/// Switches an obstacle off and on, for ever.
class DemolitionObstacle_Hidden : public Varnok::MonoBase {
 public:
  float Time = 0;  // s between two switches
  Ref<Object> Obstacle;

  void OnStarted() override { StartRoutine(HiddenRoutine()); }

 private:
  Routine HiddenRoutine();
};

/// Spins its object about its local z axis.
class Windturbine : public Component {
 public:
  float speed = 80;  // degrees a second
  float angle = 0;   // degrees

  void OnStarted() override { angle = 0; }
  void OnFrame() override;
};

/// Shuttles its rigid body between two points.
class MoveRB : public Component {
 public:
  Vec3 StartPosition, EndPosition;  // in the parent's space
  float Speed = 10;                 // m/s
  bool UseRBMovePosition = false;   // it pushes and carries what it touches

  void OnStarted() override;
  void OnPhysicsStep() override;

 private:
  Vec3 GlobalStartPosition, GlobalEndPosition, TargetPosition;
  Ref<RigidBody> RB;
};

/// Drifts, without end.
class Movement : public Component {
 public:
  Vec3 movementVector;  // m/s

  void OnFrame() override;
};

}  // namespace wd
