/*
 * Turns trails and particles into textured quads that face the eye, follow their motion or lie
 * flat. A trail becomes a chain of rungs, one for each point, with a quad between neighbours.
 * Particle systems are filtered and sorted as wholes by the depth of their owners, and each
 * particle is then placed, sized, faded and tinted by its age. All colours pass through one
 * premultiplying step, which lets different blendings share a draw.
 */
#include "engine/render/effect_sprites.h"

#include "engine/render/effect_atlas.h"
#include "engine/render/trail_renderer.h"

namespace wd {
namespace {

// In a particle's size over its depth. One that would fill the screen hides the game and is slow to draw.
constexpr float FadeStartsAt = 0.6f;
constexpr float FadeEndsAt = 1.3f;

Color Blended(Color color, Blend blending) {
  // Before the multiplication, or a low alpha would still darken an opaque colour.
  if (blending == Blend::Opaque) color.a = 1;
  color = Premultiplied(glm::clamp(color, 0.0f, 1.0f));
  // In premultiplied blending, alpha is the share of the background that is covered. White at
  // alpha 0.5 becomes 0.5 in all four channels; with alpha set to 0 it hides nothing and only adds
  // its 0.5.
  return blending == Blend::Additive ? WithAlpha(color, 0) : color;
}

/// The two edges of the ribbon at one of its points.
std::array<SpriteVertex, 2> Rung(const TrailRenderer& trail, std::size_t index, const View& view) {
  const auto& points = trail.Points();
  const TrailRenderer::Point& point = points[index];
  // The direction comes from the neighbours on both sides, which smooths the bends. At an end or a
  // gap the point itself stands in for the missing neighbour.
  const std::size_t before = index > 0 && !point.FollowsGap ? index - 1 : index;
  const std::size_t after = index + 1 < points.size() && !points[index + 1].FollowsGap ? index + 1 : index;
  const Vec3 normal = trail.Faces == TrailRenderer::Facing::Camera ? view.Eye - point.Position : point.Up;
  const Vec3 across = Normalized(glm::cross(normal, points[after].Position - points[before].Position));

  const float life = point.Age / trail.Lifetime;
  const Vec3 side = across * trail.WidthOverLife.Evaluate(life) / 2.0f;
  const Color tint = Blended(trail.ColorOverLife.Evaluate(life), trail.Blending);
  const Rect uv = EffectAtlas::RibbonUv();
  return {{{point.Position - side, {uv.Center().x, uv.Min.y}, tint},
           {point.Position + side, {uv.Center().x, uv.Max.y}, tint}}};
}

void AddTrail(SpriteList& sprites, const TrailRenderer& trail, const View& view) {
  std::array<SpriteVertex, 2> last;
  for (std::size_t i = 0; i < trail.Points().size(); ++i) {
    const auto next = Rung(trail, i, view);
    // Across a gap no quad is added, but the rung is still kept as the start of the next stretch.
    if (i > 0 && !trail.Points()[i].FollowsGap) {
      sprites.Add(EffectAtlas::Picture(), std::array{last[0], last[1], next[1], next[0]});
    }
    last = next;
  }
}

/// The unit-sized picture's right and up.
std::pair<Vec3, Vec3> AxesOf(const ParticleSettings& settings, const Particle& particle, const View& view) {
  // Only the motion seen across the line of sight stretches a particle. One that flies straight at
  // the eye, or has no Stretch, is drawn as a plain turned picture below.
  const Vec3 streak = ProjectOnPlane(particle.Velocity, Normalized(particle.Position - view.Eye)) * settings.Stretch;
  if (const Vec3 along = Normalized(streak); along != Vec3{} && !settings.LiesFlat) {
    // Lengthens the quad by the streak. With size 0.2 and a streak of 0.5, up is 1 + 2.5 long;
    // times the radius of 0.1 on both sides that gives 0.7, which is 0.2 + 0.5.
    return {Normalized(glm::cross(along, particle.Position - view.Eye)), along + streak / particle.Size};
  }
  const Vec3 right = settings.LiesFlat ? Axis::Right : view.Right;
  const Vec3 up = settings.LiesFlat ? Axis::Forward : view.Up;
  const float sine = std::sin(particle.Angle * DegToRad), cosine = std::cos(particle.Angle * DegToRad);
  return {right * cosine + up * sine, up * cosine - right * sine};
}

void AddParticles(SpriteList& sprites, const ParticleSystem& system, const View& view) {
  const ParticleSettings& settings = system.Settings;
  const Pose space = settings.IsLocal ? system.Owner().WorldPose() : Pose{};
  const Rect uv = EffectAtlas::UvOf(settings.Look);
  // A copy, as the steps below change it for this view alone.
  for (Particle particle : system.Particles()) {
    const float life = particle.Age / particle.Lifetime;
    particle.Position = space.TransformPoint(particle.Position);
    particle.Velocity = space.Rotation * particle.Velocity;
    particle.Size *= settings.SizeOverLife.Evaluate(life);

    // The floor on the depth avoids a division by zero, and makes a particle behind the eye count
    // as very near, so that it fades out.
    const float nearness = particle.Size / std::max(view.DepthOf(particle.Position), 1e-3f);
    // A particle of size 1.9 at depth 2 has a nearness of 0.95, halfway between the limits, and so
    // a presence of 0.5.
    const float presence = settings.LiesFlat ? 1 : InverseLerp(FadeEndsAt, FadeStartsAt, nearness);
    // AxesOf divides by the size, so a size of zero must not get past here.
    if (presence <= 0 || particle.Size <= 0) continue;
    const Color tint = Blended(particle.Tint * settings.ColorOverLife.Evaluate(life), settings.Blending) * presence;
    const auto [right, up] = AxesOf(settings, particle, view);
    const float radius = particle.Size / 2;
    sprites.AddQuad(EffectAtlas::Picture(), uv, particle.Position, right * radius, up * radius, tint);
  }
}

}  // namespace

void AddEffectSprites(SpriteList& sprites, const View& view) {
  for (const TrailRenderer* trail : TrailRenderer::AllActive()) {
    if (view.Shows(*trail)) AddTrail(sprites, *trail, view);
  }

  std::vector<const ParticleSystem*> systems;
  for (const Ref<ParticleSystem>& system : ParticleSimulator::Get().Awake()) {
    if (system && system->ParticleCount() > 0 && view.Shows(*system)) systems.push_back(system.Get());
  }
  // Farthest first, and stable, so that systems at equal depth keep their order. Particles within
  // a system are not sorted.
  std::ranges::stable_sort(systems, std::greater{},
                           [&](const ParticleSystem* system) { return view.DepthOf(system->Owner().Position()); });
  for (const ParticleSystem* system : systems) AddParticles(sprites, *system, view);
}

}  // namespace wd
