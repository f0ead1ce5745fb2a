#pragma once

#include "engine/core/math.h"
#include "engine/scene/listed.h"
#include "engine/scene/object.h"

namespace wd {

/// The root of UI elements that are drawn over the scene, parents before children, in child order.
class Canvas : public Listed<Canvas> {
 public:
  int SortOrder = 0;  // higher lies on top

  /// Pixels to a canvas unit.
  float Scale() const;
};

/// On a canvas: scales it so that at least the reference resolution fits the screen.
class CanvasScaler : public Component {
 public:
  Vec2 ReferenceResolution{1280, 720};
};

/// Fades all that is on and below its object.
class CanvasGroup : public Component {
 public:
  float Alpha = 1;
  bool BlocksPointer = true;  // false lets touches through to what lies under it
};

/// Cuts what is below it, and the touches on that, to its rectangle.
class RectClip : public Component {};

}  // namespace wd
