#pragma once

#include <memory>

#include "engine/render/sprite_list.h"

namespace wd {

struct DrawCounts {
  int Draws = 0;      // of all passes
  int Triangles = 0;  // in view; the shadow pass draws some of them once more
};

/// Draws what the main camera sees, with an overlay on top. It needs a current OpenGL ES 3 context while it lives.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Whether the current context draws on the CPU.
  static bool IsSoftware();
  /// How many buffers, textures and the like it holds on the GPU.
  static int GlObjectCount();
  /// How many shader programs have been compiled so far.
  static int ProgramCount();

  /// Into the window. `overlay` is in pixels from the bottom left. Without `withScene` it is drawn over the clear
  /// colour alone, in none of the programs that the scene takes.
  DrawCounts Draw(const SpriteList& overlay, bool withScene = true);
  /// Readies the programs for every state that a frame in the window can draw in, for at least one of them and until
  /// `seconds` have passed, so that a driver that compiles at first use does so now. Returns whether all are ready.
  bool Prepare(float seconds);
  /// Returns when all that was asked for is drawn.
  void Finish();
  /// A still picture of the screen; drawn larger and scaled down, for smooth edges.
  Texture Capture(const SpriteList& overlay);

 private:
  class Passes;
  std::unique_ptr<Passes> _passes;
};

}  // namespace wd
