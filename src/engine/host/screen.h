#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace wd {

/// A surface with an OpenGL ES 3 context, on which the running engine's scene and UI are drawn.
class Screen {
 public:
  enum class Kind { Window, Offscreen };

  /// Throws an error of one line when there is no display or no OpenGL ES 3.
  Screen(Kind kind, IVec2 size);
  ~Screen();

  IVec2 PixelSize() const;
  /// Pixels to a unit of the mouse's positions.
  Vec2 PixelDensity() const;

  DrawCounts Draw();
  void Finish() { _renderer->Finish(); }
  void Present();
  Texture Capture();

 private:
  struct Surface;

  const SpriteList& Overlay();

  std::unique_ptr<Surface> _surface;
  std::unique_ptr<Renderer> _renderer;
  SpriteList _overlay;
};

}  // namespace wd
