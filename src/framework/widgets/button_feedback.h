#pragma once

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace wd {

/// What the two kinds of press feedback share: a pressed scale and a rest scale.
class PressFeedback : public Component {
 public:
  Vec3 Scale{0.9f};  // while pressed
  bool NoSound = false;

  void OnCreated() override;
  void OnDeactivated() override { Release(); }

 protected:
  void Press() { Owner().SetLocalScale(Scale); }
  void Release() { Owner().SetLocalScale(_currentScale); }

  Vec3 _currentScale{1};
  Ref<RectTransform> _rectTransform;
};

/// Shrinks its element for as long as a finger holds it. It makes no sound.
class Quov_ButtonEvents : public PressFeedback {
 public:
  void OnPointerPressed(const PointerEvent&) override { Press(); }
  void OnPointerReleased(const PointerEvent&) override { Release(); }
};

/// Sounds and shrinks its element for a moment on a click. Add it before a Button whose click hides the element.
class Quov_ButtonNoEvents : public PressFeedback {
 public:
  void OnCreated() override;
  void OnPointerClicked(const PointerEvent&) override;

 private:
  Routine ReleaseSoon();
};

}  // namespace wd
