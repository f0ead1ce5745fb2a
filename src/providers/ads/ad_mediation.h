#pragma once

#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/event.h"
#include "providers/provider.h"

namespace wd {

enum class AdFormat { Rewarded, Interstitial, Banner, MediumRectangle };
inline constexpr std::array AdFormats{AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner,
                                      AdFormat::MediumRectangle};

enum class AdPosition { BottomCenter, CenterLeft };

struct AdInfo {
  std::string NetworkName;
  std::string AdUnitId;
  std::string Format;
  std::string Placement;
  double Revenue = 0;  // US dollars
  std::string Error;   // of a failure
};

/// The events of one format.
struct AdEvents {
  using AdEvent = Event<const AdInfo&>;

  AdEvent Loaded, LoadFailed, Clicked, RevenuePaid;
  AdEvent Displayed, DisplayFailed, Hidden;  // full-screen ads
  AdEvent RewardReceived;                    // rewarded videos
  AdEvent Expanded, Collapsed;               // views

  /// Ends the owner's subscriptions to all of them.
  void Remove(const Component& owner) {
    for (AdEvent* event : {&Loaded, &LoadFailed, &Clicked, &RevenuePaid, &Displayed, &DisplayFailed, &Hidden,
                           &RewardReceived, &Expanded, &Collapsed}) {
      event->Remove(owner);
    }
  }
};

/// Rewarded videos and interstitials, which fill the screen, and the two views: banner and medium rectangle.
class AdMediation : public Provider<AdMediation> {
 public:
  Event<> Initialized;  // once for each Initialize
  AdEvents& Events(AdFormat format) { return _events[int(format)]; }

  /// Capitalised.
  virtual std::string Name() const = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;

  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  /// Uses the loaded ad up. The app is paused while it shows.
  virtual void Show(AdFormat format, const std::string& unit, const std::string& placement,
                    const std::string& customData) = 0;

  /// A view loads by itself, and starts hidden.
  virtual void CreateView(AdFormat format, const std::string& unit, AdPosition position) = 0;
  virtual void ShowView(AdFormat format, const std::string& unit) = 0;
  virtual void HideView(AdFormat format, const std::string& unit) = 0;
  virtual void SetBannerParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
  virtual void SetBannerBackground(const std::string& unit, Color color) = 0;
  virtual void SetBannerWidth(const std::string& unit, float width) = 0;

 private:
  std::array<AdEvents, AdFormats.size()> _events;
};

}  // namespace wd
