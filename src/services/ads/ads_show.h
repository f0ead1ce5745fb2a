#pragma once

#include "framework/base/singleton_game.h"

namespace wd {

enum class AdsShowType { Direct, Event, Interspersed };

/// Decides which moments get an interstitial: the direct ones, the events, or the two in turn.
class AdsShow : public Varnok::SingletonGame<AdsShow> {
 public:
  AdsShowType Type = AdsShowType::Direct;

  void OnStarted() override;

  void ShowInterDirect();
  /// A player who has just watched a video is spared.
  void ShowInterEvent(bool isWatchAds);
  /// After a direct moment's interstitial, nothing more shows until ResetInterspersed.
  void ShowInterInterspersed(AdsShowType type, bool isWatchAds);
  void ResetInterspersed() { _isShowInterspersed = false; }

 private:
  AdsShowType _typeInterspersed = AdsShowType::Direct;  // whose turn it is
  bool _isShowInterspersed = false;
};

}  // namespace wd
