#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/base/singleton_game.h"
#include "providers/sign_in/sign_in.h"

namespace wd::Varnok {

/// The platform's game services.
class GPSManager : public SingletonGame<GPSManager> {
 public:
  bool IsActive = false;
  bool IsAuthenticate = false;
  std::vector<std::string> LeaderBoards;

  /// Calls back on success only.
  void Authenticate(Callback<> callback) {
    SignIn::Get().Authenticate({*this, [callback](bool isSignedIn) {
                                  if (isSignedIn) callback();
                                }});
  }

  /// The game has no leader boards or achievements, so these do nothing.
  void AuthenticateAndShowLeaderBoard() {}
  void ShowLeaderBoard(const std::string& /*leaderBoard*/) {}
  void ShowAllLeaderBoard() {}
  void UnLockAchievement(const std::string& /*achievement*/, Callback<> /*callBackSuccess*/) {}
  void ShowAchievementUI() {}
  void PutScore(std::int64_t /*score*/, const std::string& /*leaderBoard*/) {}
  void PutLevel() {}
};

}  // namespace wd::Varnok
