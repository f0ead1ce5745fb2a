#include "engine/render/gl/shadow_map.h"

namespace wd {
namespace {

constexpr float FocusAhead = 0.7f;  // radii in front of the eye
constexpr float HalfDepth = 80;     // m toward and away from the sun
// Texels round the receivers: the filter reads one beyond the point, which lies up to 1.5 off the surface.
constexpr int Margin = 4;
// Texels round the camera's view: a point just outside the sun's reads the map from 1.5 off its surface.
constexpr float ViewMargin = 2;

}  // namespace

ShadowMap::ShadowMap(int size) : _size(size) {
  glActiveTexture(Gl::ShadowUnit);
  glBindTexture(GL_TEXTURE_2D, _depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  Gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glActiveTexture(Gl::PictureUnit);
  glBindFramebuffer(GL_FRAMEBUFFER, _target);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

Mat4 ShadowMap::SunViewProjection(const View& view, const Atmosphere& atmosphere) const {
  const float radius = atmosphere.ShadowRadius, texel = TexelSize(atmosphere);
  const Quat toSunSpace = glm::conjugate(LookRotation(-atmosphere.SunDirection));
  const Vec3 focus = glm::round(toSunSpace * (view.Eye + view.Forward * radius * FocusAhead) / texel) * texel;
  return Trs({}, {}, 1.0f / Vec3{radius, radius, HalfDepth}) * Trs(-focus, toSunSpace);
}

Bounds ShadowMap::Seen(const View& view, const Mat4& sunViewProjection) const {
  return SeenWithin(view.ViewProjection, sunViewProjection, Vec3{2 * ViewMargin / float(_size)});
}

Mat4 ShadowMap::Begin(const Bounds& receivers) const {
  glBindFramebuffer(GL_FRAMEBUFFER, _target);
  glViewport(0, 0, _size, _size);

  const float size = float(_size);
  const IVec2 first = glm::clamp(IVec2{glm::floor((Vec2{receivers.Min} + 1.0f) * size / 2.0f)} - Margin, 0, _size);
  const IVec2 end =
      glm::clamp(IVec2{glm::ceil((Vec2{receivers.Max} + 1.0f) * size / 2.0f)} + Margin, first, IVec2{_size});
  // All of it: a rasteriser clears a whole target tile by tile, but only part of it by drawing over it.
  glClear(GL_DEPTH_BUFFER_BIT);
  glScissor(first.x, first.y, end.x - first.x, end.y - first.y);
  glEnable(GL_SCISSOR_TEST);

  const Vec2 low = Vec2{first} * 2.0f / size - 1.0f, high = Vec2{end} * 2.0f / size - 1.0f;
  const Vec2 scale = 2.0f / glm::max(high - low, 1e-6f);
  Mat4 crop{1};
  crop[0][0] = scale.x;
  crop[1][1] = scale.y;
  crop[3] = {-(low + high) / 2.0f * scale, 0, 1};
  return crop;
}

void ShadowMap::End() const { glDisable(GL_SCISSOR_TEST); }

}  // namespace wd
