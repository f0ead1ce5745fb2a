#pragma once

#include "engine/render/gl/gl_objects.h"
#include "engine/render/lighting.h"
#include "engine/render/view.h"

namespace wd {

/// The depth of what the sun sees round the camera's focus. What stands still is drawn into a wider map of its own,
/// again only when it changes or the focus nears that map's edge: each frame copies the part that it reads from there,
/// and draws only what moves over it.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  /// Moves the focus with the camera, in whole texels, so that the edges of shadows do not crawl. The wider map is
  /// out of date once `stillRevision`, the sun or its reach differs from those it was drawn for, or the focus has
  /// moved too far from where it was then.
  void Follow(const View& view, const Atmosphere& atmosphere, int stillRevision);
  Mat4 SunViewProjection() const;
  /// In metres.
  float TexelSize() const { return 2 * _radius / float(_size); }
  /// The box, in the sun's clip space, round the part of its view that the camera sees: only there is the map read.
  Bounds Seen(const View& view) const;

  bool IsStillOutOfDate() const { return _isStillOutOfDate; }
  /// Clears the wider map and makes it the target. Returns its view-projection, for culling.
  Mat4 BeginStill() const;
  /// Ends what `BeginStill` started, which brings the wider map up to date.
  void EndStill();
  /// Copies the still casters' depths into the texels that the points within `receivers`, a box in the sun's clip
  /// space, may read, and makes those the target. Returns what takes that part of the sun's clip space to the whole
  /// of it, for culling.
  Mat4 Begin(const Bounds& receivers) const;
  /// Ends what `Begin` started.
  void End() const;

 private:
  /// Whether the wider map, as it was drawn, holds all that the map round `focus` does.
  bool IsWithinStillReach(Vec3 focus) const;

  int _size, _stillSize;
  float _radius = 1;
  Quat _toSunSpace{1, 0, 0, 0};
  Vec3 _focus{0}, _stillFocus{0};  // in the sun's space; the map's depths are measured from the still focus
  int _stillRevision = -1;
  bool _isStillOutOfDate = true;
  Gl::Texture _depth, _stillDepth;
  Gl::Framebuffer _target, _stillTarget;
};

}  // namespace wd
