/*
 * Plays the part of an ad network with adverts from the ad screen. The mediation keeps one slot
 * for each format: Load fills it, FinishLoad settles it on a later frame, and Show uses it up or
 * RefreshView turns it into a view. App-open ads are objects of their own, handed to the load
 * callback. Listeners are told on later frames, after the call that caused the event has returned.
 */
#include "providers/local/ads/local_ads.h"

namespace wd {
namespace {

// Indexed by the value of AdFormat, so the order must match that enum.
constexpr std::array FormatNames{"REWARDED", "INTER", "BANNER", "MREC"};
constexpr const char* DisplayError = "The ad could not be displayed";

/// Empty when the load succeeds.
std::string LoadError(AdSupply supply, const std::string& unit) {
  if (unit.empty()) return "No ad unit id";
  if (supply == AdSupply::NoAd) return "No ad to show";
  if (supply == AdSupply::FailsToLoad) return "The ad could not be loaded";
  return {};
}

/// A failure takes a while, as on a network: callers answer it with another load at once.
float LoadSeconds(const std::string& error) { return error.empty() ? 0 : 2; }

}  // namespace

void LocalAdMediation::Initialize() {
  Post([this] {
    _isInitialized = true;
    Initialized();
  });
}

void LocalAdMediation::Load(AdFormat format, const std::string& unit) {
  Slot& slot = _slots[int(format)];
  // A request dropped here raises no event. While a load runs, one for another unit is dropped
  // too; once an ad is loaded, another unit replaces it.
  if (!_isInitialized || slot.IsLoading || IsReady(format, unit)) return;
  slot.Unit = unit;
  slot.IsLoaded = false;
  slot.IsLoading = true;
  const std::string error = LoadError(slot.Supply, unit);
  Post([=, this] { FinishLoad(format, error); }, LoadSeconds(error));
}

void LocalAdMediation::FinishLoad(AdFormat format, std::string error) {
  Slot& slot = _slots[int(format)];
  slot.IsLoading = false;
  slot.IsLoaded = error.empty();
  // Done before the event, so that a wanted view is already up when the listeners to Loaded run.
  RefreshView(format);
  (slot.IsLoaded ? Events(format).Loaded : Events(format).LoadFailed)(Describe(format, {}, std::move(error)));
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unit) const {
  const Slot& slot = _slots[int(format)];
  return slot.IsLoaded && slot.Unit == unit;
}

void LocalAdMediation::Show(AdFormat format, const std::string& unit, const std::string& placement,
                            const std::string&) {
  const AdEvents& events = Events(format);
  if (!IsReady(format, unit)) return Raise(events.DisplayFailed, Describe(format, placement, "No ad is loaded"));

  Slot& slot = _slots[int(format)];
  // Used up even if the display then fails, so another Load is needed before the next try.
  slot.IsLoaded = false;
  const AdInfo info = Describe(format, placement);
  // Hidden is posted while the reward is raised at once, so a reward always comes before the
  // Hidden of its ad.
  const Callback<> closed{*this, [=, this] { Raise(Events(format).Hidden, info); }};
  const Callback<> watched{*this, [=, this] { Events(format).RewardReceived(info); }};
  const auto kind = format == AdFormat::Rewarded ? FullScreenAd::Video : FullScreenAd::Interstitial;
  // Open also refuses while another full-screen ad is up, such as an app-open ad. An interstitial
  // gets the watched callback too but never runs it, as its panel has no progress bar.
  if (slot.Supply == AdSupply::FailsToDisplay || !_screen->Open(kind, closed, watched)) {
    return Raise(events.DisplayFailed, Describe(format, placement, DisplayError));
  }
  Raise(events.Displayed, info);
  Raise(events.RevenuePaid, info);
}

void LocalAdMediation::CreateView(AdFormat format, const std::string& unit, AdPosition position) {
  // Having a style is what marks the view as created: FindView finds nothing without one.
  _slots[int(format)].Style = AdViewStyle{position};
  Load(format, unit);
}

void LocalAdMediation::SetBannerBackground(const std::string& unit, Color color) {
  // Read when the view is built, so a view already on screen keeps its look until it is hidden and
  // shown again.
  if (Slot* banner = FindView(AdFormat::Banner, unit)) banner->Style->Background = color;
}

void LocalAdMediation::SetBannerWidth(const std::string& unit, float width) {
  if (Slot* banner = FindView(AdFormat::Banner, unit)) banner->Style->Width = width;
}

LocalAdMediation::Slot* LocalAdMediation::FindView(AdFormat format, const std::string& unit) {
  Slot& slot = _slots[int(format)];
  return slot.Style && slot.Unit == unit ? &slot : nullptr;
}

void LocalAdMediation::SetViewWanted(AdFormat format, const std::string& unit, bool isWanted) {
  if (Slot* slot = FindView(format, unit)) slot->IsViewWanted = isWanted;
  RefreshView(format);
}

// Brings the view on screen in line with the slot, and does nothing if it already is. Views are
// built on showing and destroyed on hiding, so each new showing takes the next advert and reports
// revenue again.
void LocalAdMediation::RefreshView(AdFormat format) {
  Slot& slot = _slots[int(format)];
  const bool shows = slot.IsViewWanted && slot.IsLoaded && slot.Supply != AdSupply::FailsToDisplay;
  if (shows && !slot.View) {
    // The style is set here, because IsViewWanted becomes true only through FindView, which
    // requires one.
    slot.View = _screen->AddView(format, *slot.Style);
    Raise(Events(format).RevenuePaid, Describe(format));
  } else if (!shows && slot.View) {
    slot.View->SetActive(false);
    std::exchange(slot.View, nullptr)->Destroy();
  }
}

AdInfo LocalAdMediation::Describe(AdFormat format, std::string placement, std::string error) const {
  return {"House", _slots[int(format)].Unit, FormatNames[int(format)], std::move(placement), 0, std::move(error)};
}

// Keeps a reference to the event until a later frame, so pass one that lives as long as this
// provider, like those from Events. The info is moved into the action, as the caller's copy may be
// gone by then.
void LocalAdMediation::Raise(const AdEvents::AdEvent& event, AdInfo info) {
  Post([&event, info = std::move(info)] { event(info); });
}

class LocalAppOpenAds::Ad : public AppOpenAd, public std::enable_shared_from_this<Ad> {
 public:
  explicit Ad(LocalAppOpenAds& provider) : _provider(provider) {}

  void Show() override {
    // A second Show does nothing and raises no event. Sharing ownership with Present keeps the ad
    // alive until its last event, even if the caller lets go of it; this needs an ad made by
    // make_shared, as in Load.
    if (!std::exchange(_isUsed, true)) _provider->Present(shared_from_this());
  }

 private:
  Ref<LocalAppOpenAds> _provider;
  bool _isUsed = false;
};

void LocalAppOpenAds::Load(const std::string& unit, AdOrientation, LoadCallback callback) {
  const std::string error = LoadError(Supply, unit);
  const auto ad = error.empty() ? std::make_shared<Ad>(*this) : nullptr;
  Post([=] { callback(ad, error); }, LoadSeconds(error));
}

void LocalAppOpenAds::Present(std::shared_ptr<AppOpenAd> ad) {
  const Callback<> closed{*this, [this, ad] { Post([ad] { ad->Dismissed(); }); }};
  if (Supply == AdSupply::FailsToDisplay || !_screen->Open(FullScreenAd::AppOpen, closed)) {
    return Post([ad] { ad->FailedToPresent(DisplayError); });
  }
  // Raised in one frame and in this order, with a value of zero.
  Post([ad] {
    ad->Presented();
    ad->ImpressionRecorded();
    ad->Paid("USD", 0);
  });
}

}  // namespace wd
