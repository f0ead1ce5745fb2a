#pragma once

#include "engine/render/gl/texture_cache.h"
#include "engine/render/sprite_list.h"

namespace wd {

class SpritePass {
 public:
  SpritePass();

  void Draw(const SpriteList& sprites, const Mat4& projection, TextureCache& textures);

 private:
  Gl::Program _pictures, _glyphs;
  Gl::Geometry _geometry;
};

}  // namespace wd
