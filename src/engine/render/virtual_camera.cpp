/*
 * Each late frame picks the foremost active virtual camera and blends the director's own camera
 * towards it, or towards `Home` when there is none. A change of choice starts a blend, the chosen
 * camera then tracks its targets, and the two shots are mixed last.
 */
#include "engine/render/virtual_camera.h"

#include "engine/core/time.h"

namespace wd {
namespace {

VirtualCamera* Foremost() {
  const auto& cameras = VirtualCamera::AllActive();
  const auto foremost = std::ranges::max_element(cameras, {}, [](const VirtualCamera* camera) {
    // Priority decides, and activation order only between equals.
    return std::pair{camera->Priority, camera->ActivationOrder()};
  });
  return foremost == cameras.end() ? nullptr : *foremost;
}

}  // namespace

void VirtualCamera::OnActivated() {
  Listed::OnActivated();
  _isTracking = false;
}

void VirtualCamera::Track(float seconds) {
  const bool isFirst = !std::exchange(_isTracking, true);
  Object& self = Owner();
  if (Follow) {
    if (!FollowOffset) FollowOffset = self.Position() - Follow->Position();
    Vec3 goal = Follow->Position() + *FollowOffset;
    goal.y = std::max(goal.y, LowestHeight);
    self.SetPosition(Lerp(self.Position(), goal, isFirst ? 1 : DampingShare(FollowRate, seconds)));
  }
  if (LookAt) {
    // Aims from the position just set above, so following has to come first.
    const Quat goal = LookRotation(LookAt->Position() + LookAtOffset - self.Position());
    self.SetRotation(Slerp(self.Rotation(), goal, isFirst ? 1 : DampingShare(AimRate, seconds)));
  }
}

void CameraDirector::OnLateFrame() {
  VirtualCamera* next = Foremost();
  // `_live` may read as null though a camera was live; `_wasLive` still starts the way home then.
  if (next != _live.Get() || (_wasLive && !next)) BeginBlend(next);
  _hasShown = true;
  _blendElapsed += Time::Delta();
  const float share = _blendTime > 0 ? SmoothStep(_blendElapsed / _blendTime) : 1;

  auto& camera = Owner().Require<Camera>();
  // Comes after BeginBlend, which must see whether this camera was the one showing.
  camera.SetEnabled(next || (Home && share < 1));
  if (!camera.IsEnabled()) return;

  if (next) next->Track(Time::Delta());
  // Read anew each frame, so the blend ends on a moving goal without a jump. `Home` is set here,
  // or the camera would be off.
  const Shot goal =
      next ? Shot{next->Owner().WorldPose(), next->FieldOfView} : Shot{Home->Owner().WorldPose(), Home->FieldOfView};
  Owner().SetWorldPose({Lerp(_blendFrom.View.Position, goal.View.Position, share),
                        Slerp(_blendFrom.View.Rotation, goal.View.Rotation, share)});
  camera.FieldOfView = Lerp(_blendFrom.FieldOfView, goal.FieldOfView, share);
}

void CameraDirector::BeginBlend(VirtualCamera* next) {
  const auto& own = Owner().Require<Camera>();
  const Camera& showing = own.IsEnabled() || !Home ? own : *Home;
  // Taken from what shows now, so a change in the middle of a blend goes on from there. The very
  // first shot cuts.
  _blendFrom = {showing.Owner().WorldPose(), showing.FieldOfView};
  _blendTime = !_hasShown ? 0 : next ? next->BlendTime : HomeBlendTime;
  _blendElapsed = 0;
  _live = next;
  _wasLive = next != nullptr;
}

}  // namespace wd
