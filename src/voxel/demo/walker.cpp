/*
 * Moves a first-person walker and keeps the camera at its head. Movement reads the input each
 * frame, tests the ground and turns the view; its physics step then spends the stored axes, jump
 * key and ground normal as impulses. Both components claim their static instance on creation, lock
 * the cursor on start, and free it on destruction.
 */
#include "voxel/demo/walker.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/application.h"
#include "voxel/model/single_instance.h"

namespace wd::Krumbel {
namespace {

constexpr float GroundGraceSeconds = 0.2f;
constexpr float JumpPauseSeconds = 0.05f;
constexpr float AirControl = 0.9f;

// A component that is not the registered instance leaves the lock alone when it goes, so a
// duplicate cannot free the cursor under the one in use.
template <class T>
void ReleaseCursor(const T& holder) {
  if (T::instance.Get() == &holder) Application::Get().IsCursorLocked = false;
}

}  // namespace

void CameraController::OnCreated() { ClaimInstance(*this); }

void CameraController::OnStarted() {
  Application::Get().IsCursorLocked = true;
  inSmoothMode = false;
}

void CameraController::OnLateFrame() {
  const Vec3 target = head->Position();
  // The share of the gap covered grows with the frame time: at a smooth of 5, a frame of 0.02 s
  // closes a tenth of it.
  Owner().SetPosition(inSmoothMode ? Lerp(Owner().Position(), target, Time::Delta() * smooth) : target);
}

void CameraController::OnDestroyed() { ReleaseCursor(*this); }

void Movement::OnCreated() { ClaimInstance(*this); }

void Movement::OnStarted() {
  Time::SetScale(1);
  rb = Owner().Require<RigidBody>();
  look = Owner().Children().at(0);
  groundcheck = Owner().Children().at(2);
  normalDrag = rb->Drag;
  Application::Get().IsCursorLocked = true;
}

void Movement::OnDestroyed() { ReleaseCursor(*this); }

void Movement::OnFrame() {
  jump = Input::IsHeld(Key::Space);
  vertical = Input::Axis("Vertical");
  horizontal = Input::Axis("Horizontal");
  CheckGround();
  Look();
}

void Movement::CheckGround() {
  const QueryFilter ground{.Layers = groundlayer};
  const Vec3 feet = groundcheck->Position();
  if (Physics::OverlapSphere(feet, groundheckradius, ground).empty()) {
    // Starts once when contact is lost. Ground found again within 0.2 s stops the routine, so a
    // small bump changes neither the grounded state nor the drag.
    if (grounded && !_leavingGround.IsRunning()) _leavingGround = StartRoutine(LeaveGround());
    return;
  }
  _leavingGround.Stop();
  grounded = true;
  const auto hit = Physics::Raycast(feet, -Owner().Up(), groundcheckrange, ground);
  // The sphere can touch ground that the ray misses, as at an edge. Up then stands in, because a
  // zero normal means air to the movement code.
  groundNormal = hit ? hit->Normal : Owner().Up();
  rb->Drag = normalDrag;
}

Routine Movement::LeaveGround() {
  co_await WaitSeconds(GroundGraceSeconds);
  ResetGround();
}

void Movement::ResetGround() {
  grounded = false;
  groundNormal = {};
  rb->Drag = airDrag;
}

void Movement::Look() {
  const Vec3 angles = EulerAngles(cam->LocalRotation());
  // Looking straight up or down, the camera's own angles no longer tell yaw from roll; the level child's do.
  const bool isUpright = std::abs(xRotation) < 89;
  const float yaw = isUpright ? angles.y : EulerAngles(look->LocalRotation()).y;
  if (isUpright) _roll = angles.z;
  const float desiredX = yaw + Input::Axis("Mouse X") * mousesensitivity;
  // Pitch is accumulated here and not read back from the camera, so the clamp can hold it between
  // -90 and 90.
  xRotation = Clamp(xRotation - Input::Axis("Mouse Y") * mousesensitivity, -90, 90);
  cam->SetLocalRotation(Euler(xRotation, desiredX, _roll));
  look->SetLocalRotation(Euler(0, desiredX, 0));
}

void Movement::OnPhysicsStep() {
  if (readytojump && jump && grounded) Jump();
  if (horizontal == 0 && vertical == 0) return;
  const bool followsGround = groundNormal != Vec3{};
  // The cross products lie in the ground's plane, so a slope is walked along and not pushed into.
  // With a right of (1,0,0) and a normal of (0,1,0), ahead is (0,0,1).
  const Vec3 ahead = followsGround ? glm::cross(look->Right(), groundNormal) : look->Forward();
  const Vec3 right = followsGround ? -glm::cross(look->Forward(), groundNormal) : look->Right();
  // Force times step makes an impulse: 100 N over a step of 0.02 s is 2 N s, or 1.8 in the air.
  const float push = speed * Time::PhysicsStep * (grounded ? 1 : AirControl);
  rb->AddForce((ahead * vertical + right * horizontal) * push, ForceMode::Impulse);
}

void Movement::Jump() {
  // Downward speed is dropped first, or it would eat up part of the jump; upward speed is kept.
  rb->Velocity.y = std::max(rb->Velocity.y, 0.0f);
  const Vec3 direction = groundNormal != Vec3{} ? (Owner().Up() + groundNormal) / 2.0f : Owner().Up();
  rb->AddForce(direction * jumpforce * Time::PhysicsStep, ForceMode::Impulse);
  // Without this a held key would jump again on the next grounded step. ResetJump allows it after
  // 0.05 s.
  readytojump = grounded = false;
  groundNormal = {};
  Invoke(JumpPauseSeconds, [this] { ResetJump(); });
}

}  // namespace wd::Krumbel
