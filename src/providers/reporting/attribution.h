#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "providers/provider.h"

namespace wd {

using AttributionValues = std::map<std::string, std::string>;

struct AdRevenue {
  std::string MonetizationNetwork;
  int MediationNetwork = 0;  // the attribution service's code for it
  double Revenue = 0;
  std::string Currency;
  AttributionValues Parameters;
};

/// Ties installs and ad revenue to the campaigns that brought them.
class Attribution : public Provider<Attribution> {
 public:
  virtual void Initialize(const std::string& developerKey, const std::string& appId, Component& callbackTarget) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;

  virtual void StartAdRevenue() = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace wd
