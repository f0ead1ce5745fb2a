/*
 * Shows local ads and keeps track of the full-screen one. Open builds the panel, hides the views
 * and starts the routine that animates it; Close undoes these steps and then tells the caller.
 * Full-screen ads and views draw their adverts from the same rotation.
 */
#include "providers/local/ads/ad_screen.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/scene/application.h"

namespace wd {
namespace {

void Sway(Object& subject, float seconds) {
  subject.SetLocalPosition({14 * std::sin(seconds * 1.1f), 7 * std::sin(seconds * 2.3f), 0});
}

void ShowProgress(const FullScreenPanel& panel, float seconds) {
  const float left = AdScreen::VideoSeconds - seconds;
  panel.Progress->FillAmount = Clamp01(seconds / AdScreen::VideoSeconds);
  // Rounds up, so the count starts at 5 and still reads 1 at 4.2 seconds.
  panel.Status->Text = left > 0 ? fmt::format("REWARD IN {}", int(std::ceil(left))) : "REWARD EARNED";
}

}  // namespace

void AdScreen::OnCreated() {
  _views = Ui::AddElement(Ui::AddCanvas("AdCanvas", std::numeric_limits<int>::max(), &Owner()), "Views");
}

bool AdScreen::Open(FullScreenAd kind, Callback<> closed, Callback<> watched) {
  if (_showing) return false;
  _showing = kind;
  _closed = std::move(closed);
  // Goes on the canvas beside the views and not under them, or hiding the views would hide the ad
  // too.
  const FullScreenPanel panel = AddFullScreenPanel(*_views->Parent(), NextAdvert(), kind == FullScreenAd::Video);
  panel.Close->OnClick.Add(*this, &AdScreen::Close);
  _panel = panel.Root;
  _views->SetActive(false);
  StartRoutine(Play(panel, std::move(watched)));
  Application::Get().SetCovered(true);
  return true;
}

Routine AdScreen::Play(FullScreenPanel panel, Callback<> watched) {
  for (float seconds = 0;; seconds += Time::RealDelta()) {
    Sway(*panel.Subject, seconds);
    if (panel.Progress) {
      ShowProgress(panel, seconds);
      // The exchange empties the callback, so the reward is given once although later frames pass
      // here as well.
      if (seconds >= VideoSeconds) std::exchange(watched, nullptr)();
    }
    co_await NextFrame();
  }
}

void AdScreen::Close() {
  // Also drops the reward of a video closed early, since Play holds that callback.
  StopAllRoutines();
  _panel->SetActive(false);
  _panel->Destroy();
  _views->SetActive(true);
  _showing.reset();
  Application::Get().SetCovered(false);
  // Comes last, with the state already reset, so that the callback can open another ad.
  std::exchange(_closed, nullptr)();
}

Object& AdScreen::AddView(AdFormat format, const AdViewStyle& style) {
  return (format == AdFormat::Banner ? AddBannerPanel : AddMediumRectanglePanel)(*_views, NextAdvert(), style);
}

const Advert& AdScreen::NextAdvert() {
  // Waits for the painting if it is unfinished. Afterwards the future is no longer valid, so the
  // adverts are added once.
  if (Painting.valid()) std::ranges::move(Painting.get(), std::back_inserter(Adverts));
  if (Adverts.empty()) Adverts.push_back({"ADVERT", "AN AD GOES HERE", "This space is kept for an ad."});
  return Adverts[_turn++ % Adverts.size()];
}

}  // namespace wd
