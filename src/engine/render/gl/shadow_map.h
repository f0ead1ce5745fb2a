#pragma once

#include "engine/render/gl/gl_objects.h"
#include "engine/render/lighting.h"
#include "engine/render/view.h"

namespace wd {

/// The depth of what the sun sees round the camera's focus.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  /// It moves in whole texels, so that the edges of shadows do not crawl as the camera moves.
  Mat4 SunViewProjection(const View& view, const Atmosphere& atmosphere) const;
  /// In metres.
  float TexelSize(const Atmosphere& atmosphere) const { return 2 * atmosphere.ShadowRadius / float(_size); }
  /// The box, in the sun's clip space, round the part of its view that the camera sees: only there is the map read.
  Bounds Seen(const View& view, const Mat4& sunViewProjection) const;
  /// Clears it and makes it the target, drawn only in the texels that the points within `receivers`, a box in the
  /// sun's clip space, may read. Returns what takes that part of the sun's clip space to the whole of it, for culling.
  Mat4 Begin(const Bounds& receivers) const;
  /// Ends what `Begin` started.
  void End() const;

 private:
  int _size;
  Gl::Texture _depth;
  Gl::Framebuffer _target;
};

}  // namespace wd
