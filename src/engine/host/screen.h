#pragma once

#include <limits>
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

  /// Unless all is prepared, the first frame shows the UI's text and panels over a stand-in for the scene, so that it
  /// compiles only what those need. The next draws the scene, and each after it also readies a little of what later
  /// scenes may draw.
  DrawCounts Draw();
  void Finish() { _renderer->Finish(); }
  /// Readies the programs for all that a scene can draw, so that nothing is compiled when it is first shown.
  void PrepareAll() { _isPrepared = _renderer->Prepare(std::numeric_limits<float>::infinity()); }
  void Present();
  /// Always of the scene itself.
  Texture Capture();

 private:
  struct Surface;

  /// The UI, over the stand-in for the scene if asked.
  const SpriteList& Overlay(bool overStandIn);

  std::unique_ptr<Surface> _surface;
  std::unique_ptr<Renderer> _renderer;
  SpriteList _overlay, _standInUi;
  int _framesDrawn = 0;
  bool _isPrepared = false;
};

}  // namespace wd
