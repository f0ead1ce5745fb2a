#pragma once

#include "engine/ui/canvas.h"
#include "framework/base/singleton_game.h"

namespace wd {

/// Pulses once the car has taken a beating, and points at the restore button.
class UI_RepairCarWarning : public Varnok::SingletonGame<UI_RepairCarWarning> {
 public:
  Ref<CanvasGroup> Panel;

  /// Never in dummy mode.
  void Show();
  void Hide() { Panel->Owner().SetActive(false); }
};

}  // namespace wd
