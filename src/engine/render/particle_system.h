#pragma once

#include <optional>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"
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

struct Particle {
  Vec3 Position;  // in the emitter's space for a local system
  Vec3 Velocity;
  Color Tint;
  float Size = 0;
  float Angle = 0;
  float Spin = 0;
  float Age = 0;
  float Lifetime = 0;
};

/// Its particles vanish when it is deactivated, and it emits none while it is inactive.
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
  const std::vector<Particle>& Particles() const { return _state.Particles; }

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  friend class ParticleSimulator;

  struct State {
    std::vector<Particle> Particles;
    std::optional<Vec3> LastPosition;
    Vec3 Velocity;
    float PlayTime = 0;
    float Owed = 0;  // the fraction of a particle that is still to be emitted
    bool IsPlaying = false;
    bool IsBurstDue = false;
    bool IsAwake = false;
  };

  void Begin();
  void Wake();
  void Advance(float seconds);
  void MoveParticles(float seconds);
  void EmitOverTime(float seconds, Vec3 travel);
  void Spawn(const Pose& emitter, const ParticleOverrides& overrides);

  Transient<State> _state;
};

/// Moves the systems that play or still have particles; the others cost nothing.
class ParticleSimulator : public Current<ParticleSimulator> {
 public:
  void Advance();
  const std::vector<Ref<ParticleSystem>>& Awake() const { return _awake; }

 private:
  friend class ParticleSystem;

  std::vector<Ref<ParticleSystem>> _awake;
  RandomStream _random;  // its own, so that effects never change how a run plays out
};

}  // namespace wd
