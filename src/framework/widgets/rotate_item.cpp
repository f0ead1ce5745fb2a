#include "framework/widgets/rotate_item.h"

namespace wd {
namespace {

constexpr float TickSeconds = 1.0f / 60;

}  // namespace

void RotateItem::OnActivated() {
  Play();
  StartRoutine(TickRoutine());
}

void RotateItem::OnStarted() { Play(Owner().LocalRotation()); }

void RotateItem::Play(const Quat& angle) {
  Play();
  rotation = EulerAngles(angle);
  Owner().SetLocalRotation(angle);
}

Routine RotateItem::TickRoutine() {
  while (true) {
    co_await WaitSeconds(TickSeconds);
    if (!_isPlay) continue;
    float& angle = rotation[int(axis)];
    angle = Repeat(angle - speed, 360);
    Owner().SetLocalRotation(Euler(rotation));
  }
}

}  // namespace wd
