#pragma once

#include "engine/render/gl/texture_cache.h"
#include "engine/render/sprite_list.h"

namespace wd {

class SpritePass {
 public:
  SpritePass();

  void Draw(const SpriteList& sprites, const Mat4& projection, TextureCache& textures);
  /// Draws nothing with that picture, or the glyphs without one, so that a driver that compiles programs at first use
  /// does so now.
  void Prepare(const TexturePtr& picture, TextureCache& textures);

 private:
  const Gl::Program& Use(const TexturePtr& picture, TextureCache& textures) const;

  Gl::Program _pictures, _glyphs;
  Gl::Geometry _geometry;
};

}  // namespace wd
