#include "engine/render/gl/shadow_map.h"

namespace wd {
namespace {

constexpr float FocusAhead = 0.7f;  // radii in front of the eye
constexpr float HalfDepth = 80;     // m toward and away from the sun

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

void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _target);
  glViewport(0, 0, _size, _size);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace wd
