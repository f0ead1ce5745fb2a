#pragma once

#include <string>

#include "engine/render/texture.h"

namespace wd {

/// Something for the local ads to show.
struct Advert {
  std::string Kicker;  // a word or two above the headline
  std::string Headline;
  std::string Tagline;  // one short line
  Color Accent = Rgb(0xffc531);
  /// Two layers of one picture, twice as wide as high. The subject sways over the scenery. Both are optional.
  TexturePtr Scenery;
  TexturePtr Subject;
};

enum class FullScreenAd { Video, Interstitial, AppOpen };

/// How a local provider answers for one format.
enum class AdSupply { Ready, NoAd, FailsToLoad, FailsToDisplay };

}  // namespace wd
