#pragma once

#include "engine/ui/graphic.h"

namespace wd::Vantor::UI {

/// A click on it switches the frame-rate cap between 30 and 60.
class TargetFrameSwitch : public Component {
 public:
  Ref<Label> CurrentFpsText;

  void OnStarted() override;
  void OnPointerClicked(const PointerEvent&) override;

 private:
  void SetCap(int framesPerSecond);
};

}  // namespace wd::Vantor::UI
