#pragma once

#include <optional>
#include <string>

#include "framework/base/singleton_game.h"
#include "providers/reporting/analytics.h"

namespace wd {

/// Room for remote settings, which no service fills yet.
struct RemoteData {
  int TimeShowInter = 0;
  int RateLevel = 0;
  int AdsOpenApp = 0;
  std::string Chapter2;
  int Rate = 0;
};

/// Starts analytics and push messaging.
class TelvaneExecute : public Varnok::SingletonGame<TelvaneExecute> {
 public:
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  Event<int> OnTimeCappingInter;

  /// Once true, it stays so until the app ends.
  static bool isTelvaneInitialized();
  /// Nothing before InitRemote.
  static std::optional<wd::RemoteData>& RemoteData();
  static void InitRemote() { RemoteData().emplace(); }

  void OnCreated() override;

  void InitializeTelvane();
  virtual void OnMessageReceived(const std::string& /*message*/) {}
  virtual void OnTokenReceived(const std::string& /*token*/) {}

 private:
  void OnDependenciesChecked(DependencyStatus status);
};

}  // namespace wd
