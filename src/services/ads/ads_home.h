#pragma once

#include "framework/base/singleton_game.h"

namespace wd {

/// An interstitial for a player who comes back to the home screen after a while in the garage or among the trails.
class Ads_Home : public Varnok::SingletonGame<Ads_Home> {
 public:
  int Capping = 0;  // s

  /// Starts the countdown, unless it runs or has run out.
  void Active();
  /// When the countdown has run out.
  void ShowInter();
  bool IsCanShowAds() const { return _totalTime < 0; }

 private:
  Routine CappingRoutine();

  int _totalTime = 0;  // seconds left; 0 while idle, -1 once it has run out
};

}  // namespace wd
