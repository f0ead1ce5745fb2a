#pragma once

#include <array>

#include "providers/ads/ad_mediation.h"
#include "providers/ads/app_open_ads.h"
#include "providers/local/ads/ad_screen.h"
#include "providers/local/local_provider.h"

namespace wd {

/// Serves the ad screen's adverts, under any key, with one ad unit for each format. They earn nothing, and a tap on
/// them leads nowhere.
class LocalAdMediation : public LocalProvider, public AdMediation {
 public:
  explicit LocalAdMediation(AdScreen& screen) : _screen(screen) {}

  /// Holds for the loads and shows from now on. An ad that is loaded already stays so.
  void SetSupply(AdFormat format, AdSupply supply) { _slots[int(format)].Supply = supply; }

  std::string Name() const override { return "LocalAds"; }
  void SetSdkKey(const std::string&) override {}
  void Initialize() override;

  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit, const std::string& placement, const std::string&) override;

  void CreateView(AdFormat format, const std::string& unit, AdPosition position) override;
  void ShowView(AdFormat format, const std::string& unit) override { SetViewWanted(format, unit, true); }
  void HideView(AdFormat format, const std::string& unit) override { SetViewWanted(format, unit, false); }
  /// The local banner never adapts its size, and knows no other parameter.
  void SetBannerParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerBackground(const std::string& unit, Color color) override;
  void SetBannerWidth(const std::string& unit, float width) override;

 private:
  struct Slot {
    AdSupply Supply = AdSupply::Ready;
    std::string Unit;
    bool IsLoading = false;
    bool IsLoaded = false;
    std::optional<AdViewStyle> Style;  // once the view is created
    bool IsViewWanted = false;
    Ref<Object> View;
  };

  AdInfo Describe(AdFormat format, std::string placement = {}, std::string error = {}) const;
  void Raise(const AdEvents::AdEvent& event, AdInfo info);
  void FinishLoad(AdFormat format, std::string error);
  Slot* FindView(AdFormat format, const std::string& unit);
  void SetViewWanted(AdFormat format, const std::string& unit, bool isWanted);
  void RefreshView(AdFormat format);

  Ref<AdScreen> _screen;
  std::array<Slot, AdFormats.size()> _slots;
  bool _isInitialized = false;  // nothing loads before
};

class LocalAppOpenAds : public LocalProvider, public AppOpenAds {
 public:
  AdSupply Supply = AdSupply::Ready;

  explicit LocalAppOpenAds(AdScreen& screen) : _screen(screen) {}

  void Load(const std::string& unit, AdOrientation, LoadCallback callback) override;

 private:
  class Ad;

  void Present(std::shared_ptr<AppOpenAd> ad);

  Ref<AdScreen> _screen;
};

}  // namespace wd
