#pragma once

#include <string>

#include "providers/reporting/attribution.h"

namespace wd {

/// Starts attribution.
class OstrelManager : public Component {
 public:
  std::string Key;
  std::string IOSAppID;  // not used on Android

  void OnStarted() override {
    Attribution& attribution = Attribution::Get();
    attribution.StartAdRevenue();
    attribution.Initialize(Key, "", *this);
    attribution.Start();
  }
};

}  // namespace wd
