#pragma once

#include "engine/ui/graphic.h"
#include "framework/base/singleton_game.h"

namespace wd {

/// Loads the saved record, fills the loading bar, and opens the menu.
class SplashManager : public Varnok::SingletonGame<SplashManager> {
 public:
  bool IsTest = false;  // every launch is a first run
  Ref<Image> Bar;

  void OnCreated() override;
  void OnStarted() override { StartRoutine(StartGameRoutine()); }

 private:
  Routine StartGameRoutine();
  Routine LoadGameRoutine(float time);
};

}  // namespace wd
