#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/event.h"
#include "providers/provider.h"

namespace wd {

/// A loaded ad, good for one showing. Dropping it destroys it.
class AppOpenAd {
 public:
  Event<> Presented, Dismissed, ImpressionRecorded;
  Event<const std::string& /*message*/> FailedToPresent;
  Event<const std::string& /*currency*/, std::int64_t /*value*/> Paid;

  virtual ~AppOpenAd() = default;

  /// The app is paused while it shows.
  virtual void Show() = 0;
};

enum class AdOrientation { Landscape, Portrait };

/// Full-screen ads for the moment at which the app opens.
class AppOpenAds : public Provider<AppOpenAds> {
 public:
  /// Gets the ad, or null and the reason.
  using LoadCallback = Callback<std::shared_ptr<AppOpenAd>, const std::string&>;

  virtual void Load(const std::string& unit, AdOrientation orientation, LoadCallback callback) = 0;
};

}  // namespace wd
