#pragma once

#include <future>
#include <optional>
#include <vector>

#include "engine/scene/event.h"
#include "providers/ads/ad_mediation.h"
#include "providers/local/ads/ad_panels.h"

namespace wd {

/// The canvas, above all others, on which the local ads show: the views, and one full-screen ad at a time.
class AdScreen : public Component {
 public:
  static constexpr float VideoSeconds = 5;

  std::vector<Advert> Adverts;  // shown in turn
  /// Adverts still being painted on a worker thread; they join `Adverts` when the first ad shows.
  std::future<std::vector<Advert>> Painting;

  std::optional<FullScreenAd> Showing() const { return _showing; }
  /// Covers the app until the player closes the ad. False when another one shows.
  bool Open(FullScreenAd kind, Callback<> closed, Callback<> watched = {});
  /// A banner or a medium rectangle, with the next advert; destroy it to take it away.
  Object& AddView(AdFormat format, const AdViewStyle& style);

  void OnCreated() override;

 private:
  const Advert& NextAdvert();
  Routine Play(FullScreenPanel panel, Callback<> watched);
  void Close();

  Ref<Object> _views;
  Ref<Object> _panel;
  std::optional<FullScreenAd> _showing;
  Callback<> _closed;
  std::size_t _turn = 0;
};

}  // namespace wd
