#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace wd {

/// A value drawn anew for each particle.
struct Between {
  float Min = 0;
  float Max = Min;
};

enum class EmitterShape { Cone, Sphere, Box, Ring };
/// Pictures that the engine paints itself. Particles of all of them are drawn together.
enum class ParticleLook { Glow, Puff, Disc, Square, Shard, Star, Ring, Heart };

struct ParticleSettings {
  ParticleLook Look = ParticleLook::Glow;
  Blend Blending = Blend::Alpha;
  bool PlayOnActivate = true;
  bool Loop = true;
  float Duration = 1;          // s of emission, unless it loops
  float Rate = 0;              // particles a second
  float RateOverDistance = 0;  // particles a metre that the emitter moves
  int Burst = 0;               // particles at each Play
  int MaxParticles = 200;

  EmitterShape Shape = EmitterShape::Cone;  // cones and boxes emit along forward, rings outward across it
  float Radius = 0;                         // m
  float ConeAngle = 20;                     // degrees from the axis
  Vec3 BoxSize{1};

  Between Lifetime{1};  // s
  Between Speed{1};     // m/s
  Between Size{0.2f};   // m across
  Between Spin;         // degrees a second
  Gradient StartColor;  // each particle takes a random point of it
  Gradient ColorOverLife;
  Curve SizeOverLife = Curve::Constant(1);
  float Gravity = 0;          // share of the world's; negative rises
  float Drag = 0;             // 1/s
  float InheritVelocity = 0;  // share of the emitter's
  float Stretch = 0;          // s of travel by which a particle is drawn longer
  bool IsLocal = false;       // particles move with the emitter
  bool LiesFlat = false;      // level, like ripples, in place of facing the camera
};

/// What one emitted particle takes in place of the settings' values; in world space.
struct ParticleOverrides {
  std::optional<Vec3> Position;
  std::optional<Vec3> Velocity;
  std::optional<float> Size;
  std::optional<float> Lifetime;
  std::optional<Color> Tint;
};

class ParticleSystem : public Component {
 public:
  ParticleSettings Settings;

  explicit ParticleSystem(ParticleSettings settings = {}) : Settings(std::move(settings)) {}

  /// These three reach the systems below this one too. Stop lets the living particles run out.
  void Play();
  void Stop();
  void Clear();
  bool IsPlaying() const;
  /// Works whether it plays or not.
  void Emit(int count, const ParticleOverrides& overrides = {});
  int ParticleCount() const;
};

}  // namespace wd
