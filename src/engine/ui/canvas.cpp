/*
 * Derives a canvas's scale from the screen's size and the CanvasScaler beside it.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/application.h"

namespace wd {

float Canvas::Scale() const {
  const auto* scaler = Owner().Get<CanvasScaler>();
  if (!scaler) return 1;
  const Vec2 fit = Vec2{Application::Get().ScreenSize} / scaler->ReferenceResolution;
  // The smaller ratio fits both axes: 1920 by 1440 pixels give min(1.5, 2) = 1.5.
  return std::min(fit.x, fit.y);
}

}  // namespace wd
