#pragma once

#include "engine/render/virtual_camera.h"
#include "framework/base/singleton_game.h"

namespace wd {

/// Looks down on the sinking car.
class KinoroWin : public Varnok::SingletonGame<KinoroWin> {
 public:
  Ref<Object> Panel;
  Ref<VirtualCamera> Cam;

  void Show();
};

/// Watches the struck dummy.
class KinoroDummy : public Varnok::SingletonGame<KinoroDummy> {
 public:
  Ref<Object> Panel;

  void Show();
};

/// Watches the target come down, and then opens the win popup.
class KinoroDemolition : public Varnok::SingletonGame<KinoroDemolition> {
 public:
  Ref<Object> Panel;

  void Show() { StartRoutine(DemolitionRoutine()); }
  Routine DemolitionRoutine();
};

}  // namespace wd
