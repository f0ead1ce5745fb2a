#pragma once

#include "framework/base/singleton_game.h"

namespace wd {

/// Keeps interstitials apart in time.
class AdsCapping : public Varnok::SingletonGame<AdsCapping> {
 public:
  int Time = 0;           // s for which the cap stays closed
  bool IsIgnore = false;  // it never closes
  bool IsRemote = false;  // `Time` follows TelvaneExecute::OnTimeCappingInter

  /// One for the whole app; closed until an AdsCapping has started.
  static bool IsCanShowInter();

  void OnStarted() override;

  void Capping();
  void ResetCapping();

 private:
  Routine CappingRoutine();
};

}  // namespace wd
