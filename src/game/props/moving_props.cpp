#include "game/props/moving_props.h"

#include "engine/core/time.h"

namespace wd {

Routine DemolitionObstacle_Hidden::HiddenRoutine() {
  for (;;) {
    co_await WaitSeconds(Time);
    Obstacle->SetActive(!Obstacle->IsActiveSelf());
  }
}

void Windturbine::OnFrame() {
  // Kept within a turn, so that the angle loses no precision however long the level runs.
  angle = std::fmod(angle + Time::Delta() * speed, 360.0f);
  Owner().SetLocalRotation(Euler(0, 0, angle));
}

void MoveRB::OnStarted() {
  const Object* parent = Owner().Parent();
  GlobalStartPosition = parent ? parent->TransformPoint(StartPosition) : StartPosition;
  GlobalEndPosition = parent ? parent->TransformPoint(EndPosition) : EndPosition;
  RB = Owner().Require<RigidBody>();
  RB->SetPosition(GlobalStartPosition);
  TargetPosition = GlobalEndPosition;
}

void MoveRB::OnPhysicsStep() {
  // Far from the origin, the pose that comes back from the physics is rounded to about a tenth of a millimetre.
  constexpr float arrived = 1e-3f;  // m
  if (glm::distance(RB->Position(), TargetPosition) < arrived) {
    TargetPosition = TargetPosition == GlobalStartPosition ? GlobalEndPosition : GlobalStartPosition;
  }
  const Vec3 next = MoveTowards(RB->Position(), TargetPosition, Time::PhysicsStep * Speed);
  UseRBMovePosition ? RB->MovePosition(next) : RB->SetPosition(next);
}

void Movement::OnFrame() { Owner().SetPosition(Owner().Position() + movementVector * Time::Delta()); }

}  // namespace wd
