#include "engine/render/gl/shadow_map.h"

namespace wd {
namespace {

constexpr float FocusAhead = 0.7f;  // radii in front of the eye
constexpr float HalfDepth = 80;     // m toward and away from the sun
// Texels round the receivers: the filter reads one beyond the point, which lies up to 1.5 off the surface.
constexpr int Margin = 4;
// Texels round the camera's view: a point just outside the sun's reads the map from 1.5 off its surface.
constexpr float ViewMargin = 2;
// Texels that the wider map reaches beyond the other on each side, and so that the focus may move before it is drawn
// again: 24 m at 6 cm a texel, about a second of driving.
constexpr int StillMargin = 384;
// How far the focus may move toward or away from the sun before the wider map is drawn again: a caster or receiver
// that far beyond the map's usual depth is lost to it.
constexpr float DepthSlack = 10;

/// Leaves it bound to the shadow map's unit.
void Attach(const Gl::Texture& depth, const Gl::Framebuffer& target, int size) {
  glActiveTexture(Gl::ShadowUnit);
  glBindTexture(GL_TEXTURE_2D, depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

/// Takes the sun's space round `focus` to its clip space, a square of `radius` to each side.
Mat4 ViewProjection(float radius, Vec3 focus, const Quat& toSunSpace) {
  return Trs({}, {}, 1.0f / Vec3{radius, radius, HalfDepth}) * Trs(-focus, toSunSpace);
}

}  // namespace

ShadowMap::ShadowMap(int size) : _size(size), _stillSize(size + 2 * StillMargin) {
  Attach(_stillDepth, _stillTarget, _stillSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  Attach(_depth, _target, size);  // the one that is read, filtered as it is compared
  Gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glActiveTexture(Gl::PictureUnit);
}

void ShadowMap::Follow(const View& view, const Atmosphere& atmosphere, int stillRevision) {
  const Quat toSunSpace = glm::conjugate(LookRotation(-atmosphere.SunDirection));
  const bool isSameSun = toSunSpace == _toSunSpace && atmosphere.ShadowRadius == _radius;
  _radius = atmosphere.ShadowRadius;
  _toSunSpace = toSunSpace;
  const float texel = TexelSize();
  const Vec3 focus = glm::round(toSunSpace * (view.Eye + view.Forward * _radius * FocusAhead) / texel) * texel;
  if (!isSameSun || stillRevision != _stillRevision || !IsWithinStillReach(focus)) {
    _stillFocus = focus;
    _stillRevision = stillRevision;
    _isStillOutOfDate = true;
  }
  _focus = {focus.x, focus.y, _stillFocus.z};
}

bool ShadowMap::IsWithinStillReach(Vec3 focus) const {
  const Vec3 drift = glm::abs(focus - _stillFocus);
  return glm::all(glm::lessThanEqual(Vec2{drift}, Vec2{StillMargin * TexelSize()})) && drift.z <= DepthSlack;
}

Mat4 ShadowMap::SunViewProjection() const { return ViewProjection(_radius, _focus, _toSunSpace); }

Bounds ShadowMap::Seen(const View& view) const {
  return SeenWithin(view.ViewProjection, SunViewProjection(), Vec3{2 * ViewMargin / float(_size)});
}

Mat4 ShadowMap::BeginStill() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _stillTarget);
  glViewport(0, 0, _stillSize, _stillSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  return ViewProjection(_radius * float(_stillSize) / float(_size), _stillFocus, _toSunSpace);
}

void ShadowMap::EndStill() { _isStillOutOfDate = false; }

Mat4 ShadowMap::Begin(const Bounds& receivers) const {
  const float size = float(_size);
  const IVec2 first = glm::clamp(IVec2{glm::floor((Vec2{receivers.Min} + 1.0f) * size / 2.0f)} - Margin, 0, _size);
  const IVec2 end =
      glm::clamp(IVec2{glm::ceil((Vec2{receivers.Max} + 1.0f) * size / 2.0f)} + Margin, first, IVec2{_size});
  // A rasteriser copies depths of one format to another place unchanged, and with no drawing at all.
  const IVec2 shift = IVec2{glm::round(Vec2{_focus - _stillFocus} / TexelSize())} + StillMargin;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _stillTarget);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _target);
  glBlitFramebuffer(first.x + shift.x, first.y + shift.y, end.x + shift.x, end.y + shift.y, first.x, first.y, end.x,
                    end.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, _target);
  glViewport(0, 0, _size, _size);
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
