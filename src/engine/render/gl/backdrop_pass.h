#pragma once

#include "engine/render/gl/sea_cover.h"
#include "engine/render/gl/texture_cache.h"

namespace wd {

/// The sky and the sea. The sky goes first, with no depth test, which costs a software rasteriser less than testing
/// each of its pixels; the sea after the solid scene, so that no hidden pixel of its costly shading is shaded.
class BackdropPass {
 public:
  BackdropPass();

  /// Only over the tiles of the window that `cover` leaves open.
  void DrawSea(TextureCache& textures, const SeaCover& cover);
  void DrawSky() const;
  /// Draw a sliver of the first ring, which the next frame clears, so that a driver that compiles programs at first use
  /// does so now.
  void PrepareSea(TextureCache& textures) const;
  void PrepareSky() const;

 private:
  Gl::Program _sea{"sea"}, _sky{"sky"};
  Gl::Geometry _rings;
  std::vector<std::pair<IVec2, IVec2>> _open;
};

}  // namespace wd
