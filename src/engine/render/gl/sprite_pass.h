#pragma once

#include "engine/render/gl/texture_cache.h"
#include "engine/render/sprite_list.h"

namespace wd {

class SpritePass {
 public:
  SpritePass();

  /// `pixelsHigh` is the height of what it draws into.
  void Draw(const SpriteList& sprites, const Mat4& projection, float pixelsHigh, TextureCache& textures);
  /// Draws nothing as a run of that kind would be drawn, so that a driver that compiles programs at first use does so
  /// now.
  void Prepare(const SpriteList::Run& kind, TextureCache& textures);

 private:
  const Gl::Program& Use(const SpriteList::Run& run, TextureCache& textures) const;

  Gl::Program _pictures, _glyphs, _plain, _roundedPictures;
  Gl::Geometry _geometry;
};

}  // namespace wd
