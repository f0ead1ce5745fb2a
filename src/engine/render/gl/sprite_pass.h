#pragma once

#include "engine/render/gl/texture_cache.h"
#include "engine/render/sprite_list.h"

namespace wd {

class SpritePass {
 public:
  SpritePass();

  /// `pixelsHigh` is the height of what it draws into.
  void Draw(const SpriteList& sprites, const Mat4& projection, float pixelsHigh, TextureCache& textures);
  /// Draws nothing as a run of that kind would be drawn, in each program that may draw it, so that a driver that
  /// compiles programs at first use does so now.
  void Prepare(const SpriteList::Run& kind, TextureCache& textures);
  /// Once every kind is prepared: glyphs and panels then draw each in a program of their own, which spares their
  /// pixels the other's work. Until then one program draws both, which spares the first frame a compilation.
  void DrawGlyphsAndPanelsApart() { _isApart = true; }

 private:
  const Gl::Program& ProgramOf(const SpriteList::Run& run, bool isApart) const;
  void Use(const Gl::Program& program, const SpriteList::Run& run, TextureCache& textures) const;

  Gl::Program _pictures, _glyphsAndPanels, _glyphs, _panels, _plain, _roundedPictures;
  Gl::Geometry _geometry;
  bool _isApart = false;
};

}  // namespace wd
