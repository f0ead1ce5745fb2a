/*
 * Starts the ad and reporting services on local providers and gives tests the means to steer and
 * observe them. Launch may be called repeatedly in a test to play successive sessions; each call
 * replaces Local, Ads and OpenAds, so they are usable only after the first one. Ads are watched
 * through the local screen, and events through journal files in the data folder.
 */
#pragma once

#include <sstream>

#include "engine/io/assets.h"
#include "engine/io/data_node.h"
#include "providers/local/local_providers.h"
#include "save/yarrel_save.h"
#include "services/ads/ads_app_open_ads.h"
#include "services/ads/ads_capping.h"
#include "services/ads/ads_manager.h"
#include "services/reporting/ostrel_manager.h"
#include "services/reporting/telvane_execute.h"
#include "support/fingers.h"
#include "support/stored_test.h"

namespace wd {

/// The services on the local providers.
class ServicesTest : public WithFingers<StoredTest> {
 protected:
  static constexpr int CapSeconds = 10;

  /// `adjust` runs before any service has started.
  void Launch(const std::function<void()>& adjust = [] {}) {
    Relaunch();
    Local = LocalProviders::Install();
    YarrelSave::Init();
    // Components built inert do not start until the block ends, so the ids, the key and the
    // changes made by adjust are set in time.
    BuildInert([&] {
      Object& root = Object::Create("Services");
      root.Add<TelvaneExecute>();
      root.Add<OstrelManager>().Key = "secret-key";
      Ads = root.Add<AdsManager>();
      Ads->AdRewardId = Ads->AdInterId = Ads->AdBannerId = Ads->AdMRecId = "unit";
      root.Add<AdsCapping>().Time = CapSeconds;
      OpenAds = root.Add<AdsAppOpenAds>();
      OpenAds->AdUnitId = "unit";
      OpenAds->CappingTime = CapSeconds;
      adjust();
    });
    RunFrames(5);
  }

  std::optional<FullScreenAd> Showing() const { return Local.Screen->Showing(); }
  /// Closes the ad that shows, if any, and tells what it was.
  std::optional<FullScreenAd> CloseAd() {
    RunFrames(2);
    // Read before the tap, since closing the ad clears what the screen shows.
    const auto ad = Showing();
    if (ad) Tap("AdClose");
    RunFrames(3);
    return ad;
  }

  std::vector<std::string> Lines(std::string_view file) const {
    // A missing file reads as no lines, which is how a journal looks after TakeEvents.
    std::istringstream text{ReadFile(DataFolder() / file).value_or("")};
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }
  /// The names of the events since the last call, without the revenue reports.
  std::vector<std::string> TakeEvents(std::string_view file = LocalAnalytics::FileName) const {
    std::vector<std::string> names;
    for (const std::string& line : Lines(file)) {
      const auto name = DataNode::Parse(line, "journal")["event"].As<std::string>();
      // Drops "ad_impression", for example, but keeps "af_inters_displayed".
      if (!name.starts_with("ad_")) names.push_back(name);
    }
    // Deleting the journal is what makes the next call begin with new events.
    std::filesystem::remove(DataFolder() / file);
    return names;
  }

  LocalProviders Local;
  Ref<AdsManager> Ads;
  Ref<AdsAppOpenAds> OpenAds;
};

}  // namespace wd
