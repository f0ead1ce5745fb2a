/*
 * Builds one object that carries the ad, reporting and notification components, and fills them
 * from a settings file. AddServices looks for the object in the app's state and builds it when
 * there is none. Each scene can therefore call it without knowing which scene came first.
 */
#include "content/scenes/services.h"

#include "engine/io/data_node.h"
#include "engine/scene/template.h"
#include "framework/base/app_state.h"
#include "services/ads/ads_app_open_ads.h"
#include "services/ads/ads_capping.h"
#include "services/ads/ads_manager.h"
#include "services/notifications/reminders.h"
#include "services/reporting/ostrel_manager.h"
#include "services/reporting/telvane_execute.h"

namespace wd {
namespace {

// Lives in the app's state and not in a scene, so the reference outlasts the scene that made the
// object.
struct KeptServices {
  Ref<Object> Root;
};

void AddMediation(Object& root, const DataNode& settings) {
  auto& ads = root.Add<AdsManager>();
  ads.IsOff = settings["off"].As<bool>();
  ads.SdkKey = settings["sdkKey"].As<std::string>();
  ads.AdRewardId = settings["rewardedUnit"].As<std::string>();
  ads.AdInterId = settings["interstitialUnit"].As<std::string>();
  ads.AdBannerId = settings["bannerUnit"].As<std::string>();
  ads.AdMRecId = settings["mediumRectangleUnit"].As<std::string>();
  root.Add<AdsCapping>().Time = settings["capSeconds"].As<int>();
}

void AddAppOpenAds(Object& root, const DataNode& settings) {
  auto& ads = root.Add<AdsAppOpenAds>();
  ads.IsOff = settings["off"].As<bool>();
  ads.AdUnitId = settings["unit"].As<std::string>();
  ads.CappingTime = settings["capSeconds"].As<int>();
}

void BuildServices(Object& root) {
  // Read when the object is built, so later scene changes do not load the file again.
  const DataNode settings = DataNode::Load("services.json");
  root.KeepAcrossScenes();
  root.Add<TelvaneExecute>();
  root.Add<OstrelManager>().Key = settings["attribution"]["developerKey"].As<std::string>();
  AddMediation(root, settings["mediation"]);
  AddAppOpenAds(root, settings["appOpenAds"]);
  root.Add<PindleAndroidNotificationCustom>().Title = settings["notifications"]["title"].As<std::string>();
}

}  // namespace

void AddServices() {
  // A reference into the state, not a copy: the assignment below is what makes the next call find
  // the object and stop.
  Ref<Object>& root = AppState<KeptServices>().Root;
  if (!root) root = Instantiate(Template{"Services", BuildServices});
}

}  // namespace wd
