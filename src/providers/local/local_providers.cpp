/*
 * Sets up the local providers on one object that outlives scene changes, and returns those a
 * caller may need to adjust.
 */
#include "providers/local/local_providers.h"

namespace wd {

LocalProviders LocalProviders::Install(std::vector<Advert> adverts) {
  Object& root = Object::Create("LocalProviders");
  root.KeepAcrossScenes();
  // Made first, because both ad providers take the screen in their constructors.
  auto& screen = root.AddChild("AdScreen").Add<AdScreen>();
  screen.Adverts = std::move(adverts);
  root.Add<LocalAttribution>();
  root.Add<LocalNotifications>();
  root.Add<LocalSignIn>();
  return {screen, root.Add<LocalAdMediation>(screen), root.Add<LocalAppOpenAds>(screen), root.Add<LocalAnalytics>()};
}

LocalProviders LocalProviders::Install(std::future<std::vector<Advert>> adverts) {
  LocalProviders providers = Install();
  // Returns without waiting for the painting; the first ad to show does that.
  providers.Screen->Painting = std::move(adverts);
  return providers;
}

void LocalProviders::SetAdSupply(AdSupply supply) const {
  for (const AdFormat format : AdFormats) Mediation->SetSupply(format, supply);
  AppOpen->Supply = supply;
}

}  // namespace wd
