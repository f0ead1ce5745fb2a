#pragma once

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace wd::Vantor::UI {

/// A panel that slides in and out, and remembers how it was left.
class MobileButtonsPanel : public Component {
 public:
  float CloseY = 0;  // its anchored y
  float OpenY = 0;
  float OpenCloseSpeed = 1000;  // canvas units a second
  Ref<Button> OpenButton;
  Ref<Button> CloseButton;

  static bool ButtonsPanelIsOpen();
  static void SetButtonsPanelIsOpen(bool isOpen);

  void OnStarted() override;
  void OnFrame() override;

 private:
  void Choose(bool isOpen);
  void SlideTo(bool isOpen);

  Ref<RectTransform> _rectTR;
  float _targetY = 0;
};

}  // namespace wd::Vantor::UI
