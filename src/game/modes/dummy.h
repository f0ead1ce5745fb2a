#pragma once

#include "engine/animation/walk_animation.h"
#include "engine/physics/ragdoll.h"
#include "framework/base/mono_base.h"

namespace wd {

/// The crash-test dummy. It belongs on a zone that moves with its body: the car enters it, and later the ground.
class Dummy : public Varnok::MonoBase {
 public:
  Ref<Ragdoll> Puppet;
  Ref<WaypointMover> SplineMove;  // these two are optional, for one that stands
  Ref<WalkAnimation> Anim;

  /// Only the first call counts.
  void Move();
  /// It has been hit.
  void Active();

  void OnZoneEntered(Collider& other) override;

 private:
  Routine WinRoutine();

  bool _isActive = false;
  bool _isMove = false;
};

/// A further zone of the dummy, for colliders tagged "Player".
class DummyCollider : public Varnok::MonoBase {
 public:
  Ref<wd::Dummy> Dummy;

  void OnZoneEntered(Collider& other) override;
};

}  // namespace wd
