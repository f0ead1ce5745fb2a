#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace wd::Krumbel {

/// Keeps the camera at the walker's head. It holds the cursor while it lives, as the walker does.
class CameraController : public Component {
 public:
  static inline Ref<CameraController> instance;

  Ref<Object> head;
  float smooth = 0;  // 1/s
  bool inSmoothMode = false;

  void StartSmooth() { inSmoothMode = true; }
  void StopSmooth() { inSmoothMode = false; }

  void OnCreated() override;
  void OnStarted() override;
  void OnLateFrame() override;
  void OnDestroyed() override;
};

/// A first-person walker on a rigid body. Its object's first child turns with the view; the third marks its feet.
class Movement : public Component {
 public:
  static inline Ref<Movement> instance;

  Ref<Object> cam;
  float speed = 100;     // N
  float jumpforce = 50;  // N, for one step
  float airDrag = 0;
  float mousesensitivity = 10;
  LayerMask groundlayer;
  float groundcheckrange = 3;  // m
  float groundheckradius = 0;  // m

  bool Grounded() const { return grounded; }
  void Jump();
  void ResetGround();
  void ResetJump() { readytojump = true; }

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyed() override;

 private:
  void CheckGround();
  Routine LeaveGround();
  void Look();

  Ref<RigidBody> rb;
  Ref<Object> look, groundcheck;
  float normalDrag = 0;
  bool grounded = false;
  Vec3 groundNormal;  // zero in the air
  bool jump = false;
  float vertical = 0, horizontal = 0;
  float xRotation = 0, _roll = 0;  // degrees
  bool readytojump = true;
  Transient<RoutineHandle> _leavingGround;
};

}  // namespace wd::Krumbel
