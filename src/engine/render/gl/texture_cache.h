#pragma once

#include <map>
#include <memory>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/texture.h"

namespace wd {

/// Keeps the GPU's copies of textures up to date, for as long as the textures live.
class TextureCache {
 public:
  void Bind(const TexturePtr& texture);
  void BindGlyphAtlas();
  void DropDead();

 private:
  struct Copy {
    Gl::Texture Name;
    std::size_t Revision = 0;
  };

  std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
  Copy _glyphs;
};

}  // namespace wd
