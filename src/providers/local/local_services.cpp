/*
 * Turns analytics, attribution and notification calls into JSON entries in journals, one journal
 * to each class that keeps one. Flags set by earlier calls decide whether some entries are written
 * or dropped. The two calls that take a callback answer it through Post.
 */
#include "providers/local/local_services.h"

#include <nlohmann/json.hpp>

namespace wd {

void LocalAnalytics::CheckAndFixDependencies(Callback<DependencyStatus> continuation) {
  // Status is read when the posted function runs, so a value set after the call still counts.
  Post([this, continuation] { continuation(Status); });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  if (!_isCollecting) return;
  nlohmann::ordered_json entry{{"event", name}};
  for (const AnalyticsParameter& parameter : parameters) {
    // The visit keeps numbers as JSON numbers. The first pass creates "parameters", so an event
    // without any has no such key.
    std::visit([&](const auto& value) { entry["parameters"][parameter.Name] = value; }, parameter.Value);
  }
  _journal.Append(std::move(entry));
}

void LocalAttribution::Start() {
  // SendEvent makes no such check; the order is enforced here alone.
  if (!_isInitialized) throw std::logic_error("Attribution is started before it is initialised");
  SendEvent("launch", {});
}

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
  _journal.Append({{"event", name}, {"parameters", values}});
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
  // Revenue that comes before StartAdRevenue is dropped, not kept for later.
  if (!_reportsRevenue) return;
  _journal.Append({{"event", "ad_revenue"},
                   {"network", revenue.MonetizationNetwork},
                   {"mediation", revenue.MediationNetwork},
                   {"revenue", revenue.Revenue},
                   {"currency", revenue.Currency},
                   {"parameters", revenue.Parameters}});
}

void LocalNotifications::Initialize(bool cancelPending) {
  if (cancelPending) _journal.Clear();
}

void LocalNotifications::Schedule(const Notification& notification) {
  _journal.Append(
      {{"title", notification.Title}, {"text", notification.Text}, {"delay_s", notification.Delay.count()}});
}

void LocalSignIn::Authenticate(Callback<bool> callback) {
  Post([callback] { callback(false); });
}

}  // namespace wd
