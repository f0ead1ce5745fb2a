/*
 * Sets out what an analytics provider offers: a dependency check that answers through a callback,
 * a switch for collection, events with typed parameters, and two events that carry push data.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/event.h"
#include "providers/provider.h"

namespace wd {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

// The enumerator's number is the index, so the names must keep the enum's order:
// UnavailableDisabled is 1 and gives the second name.
constexpr std::string_view NameOf(DependencyStatus status) {
  constexpr std::array Names{"Available", "UnavailableDisabled", "UnavailableUpdateRequired", "UnavailableOther"};
  return Names[int(status)];
}

struct AnalyticsParameter {
  std::string Name;
  std::variant<std::int64_t, double, std::string> Value;
};

/// Usage events and push messages.
class Analytics : public Provider<Analytics> {
 public:
  Event<const std::string&> MessageReceived, TokenReceived;

  virtual void CheckAndFixDependencies(Callback<DependencyStatus> continuation) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace wd
