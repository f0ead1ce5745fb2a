/*
 * Sends ad events to attribution, and ad revenue to both analytics and attribution. InitAdRevenue
 * hooks one handler to the paid event of each format, and that handler builds a separate set of
 * values for each service.
 */
#include <cctype>

#include "engine/core/log.h"
#include "providers/reporting/analytics.h"
#include "providers/reporting/attribution.h"
#include "services/ads/ads_manager.h"

namespace wd {
namespace {

constexpr const char* Currency = "USD";
constexpr int MediationNetworkCode = 3;

std::string Uncapitalised(std::string name) {
  // The cast matters because std::tolower is undefined for negative char values. Only the first
  // letter changes: "AbC" becomes "abC".
  if (!name.empty()) name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

void AdsManager::SendAttribution(const std::string& event) {
  // Ad handlers call this before they notify their listeners, so an exception let through would
  // cut them short.
  try {
    Attribution::Get().SendEvent(event, {{"af_currency", Currency}});
  } catch (const std::exception& failure) {
    Log::Info("OstrelsError: {}", failure.what());
  }
}

void AdsManager::InitAdRevenue() {
  for (const AdFormat format : AdFormats) {
    // Relies on OnSdkInitialized having removed the old handlers; a second subscription would
    // report the same revenue twice.
    AdMediation::Get().Events(format).RevenuePaid.Add(
        *this, [](const AdInfo& info) { OnAdRevenuePaidEvent(info.AdUnitId, info); });
  }
}

void AdsManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info) {
  const std::string platform = AdMediation::Get().Name();
  const std::vector<AnalyticsParameter> parameters{
      {"ad_platform", platform},  {"ad_source", info.NetworkName}, {"ad_unit_name", adUnitId},
      {"ad_format", info.Format}, {"value", info.Revenue},         {"currency", Currency},
  };
  Analytics::Get().LogEvent("ad_impression_yarrel", parameters);
  Analytics::Get().LogEvent("ad_impression", parameters);

  const AttributionValues values{
      {"ad_platform", Uncapitalised(platform)},
      {"ad_source", info.NetworkName},
      {"ad_unit_name", adUnitId},
      {"ad_format", info.Format},
      {"placement", info.Placement},
      {"value", fmt::to_string(info.Revenue)},
      {"currency", Currency},
  };
  Attribution::Get().LogAdRevenue({info.NetworkName, MediationNetworkCode, info.Revenue, Currency, values});
}

}  // namespace wd
