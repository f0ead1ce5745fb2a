#pragma once

#include "engine/ui/layout.h"
#include "providers/ads/ad_areas.h"
#include "providers/ads/ad_mediation.h"
#include "providers/local/ads/advert.h"

// What the local ads look like. Each panel is marked as a placeholder, and lets no touch through.
namespace wd {

struct AdViewStyle {
  AdPosition Position = AdPosition::BottomCenter;
  float Width = AdAreas::BannerSize.x;  // of a banner
  Color Background = Colors::Clear;
};

struct FullScreenPanel {
  Ref<Object> Root;
  Ref<Object> Subject;
  Ref<Button> Close;
  Ref<Label> Status;    // a video's
  Ref<Image> Progress;  // a video's
};

FullScreenPanel AddFullScreenPanel(Object& parent, const Advert& advert, bool isVideo);
Object& AddBannerPanel(Object& parent, const Advert& advert, const AdViewStyle& style);
Object& AddMediumRectanglePanel(Object& parent, const Advert& advert, const AdViewStyle& style);

}  // namespace wd
