/*
 * Picks one of three layouts by aspect ratio and applies its set parts; below 1 or above 3 the
 * element stays as it is.
 */
#include "framework/widgets/resolution.h"

#include "engine/scene/application.h"

namespace wd {
namespace {

bool IsSet(Vec3 value) { return LengthSquared(value) >= 1e-10f; }

void Apply(const Resolution& layout, float scaleFactor = 1) {
  if (IsSet(layout.Position)) layout.Rect->SetAnchoredPosition(Vec2{layout.Position});
  if (IsSet(layout.Scale)) layout.Rect->Owner().SetLocalScale(layout.Scale * scaleFactor);
}

}  // namespace

void UI_Resolution::Init() {
  const Vec2 screen = Application::Get().ScreenSize;
  const float aspect = screen.x / screen.y;
  if (aspect < 1) return;
  if (aspect <= 1.5f) {
    Apply(Ui15);
  } else if (aspect <= 2) {
    // An aspect of 1.8 gives a factor of 1.8 / 1.5 * 0.95 = 1.14.
    Apply(Ui2, aspect / 1.5f * 0.95f);
  } else if (aspect <= 3) {
    Apply(Ui3);
  }
}

}  // namespace wd
