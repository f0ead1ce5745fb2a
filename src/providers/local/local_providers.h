#pragma once

#include <vector>

#include "providers/local/ads/local_ads.h"
#include "providers/local/local_services.h"

namespace wd {

/// A local provider for every outside service. They live, across scenes, as long as the engine.
struct LocalProviders {
  Ref<AdScreen> Screen;
  Ref<LocalAdMediation> Mediation;
  Ref<LocalAppOpenAds> AppOpen;
  Ref<LocalAnalytics> Analytics;

  /// Once for each engine, before its first scene.
  static LocalProviders Install(std::vector<Advert> adverts = {});
  /// With adverts that are painted meanwhile.
  static LocalProviders Install(std::future<std::vector<Advert>> adverts);

  /// For every format, app-open ads included.
  void SetAdSupply(AdSupply supply) const;
};

}  // namespace wd
