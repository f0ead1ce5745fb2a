/*
 * Emits, moves and retires particles. The simulator steps only systems on its awake list: starting
 * or emitting puts a system there, and it leaves once it has stopped playing and its last particle
 * is gone. In each step the old particles move first, then a due burst and the steady emission add
 * new ones, which therefore do not age in the frame of their birth.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"

namespace wd {
namespace {

constexpr Vec3 WorldGravity{0, -9.81f, 0};
constexpr float LongestTravel = 15;  // m in one frame; more is a jump to a new place

/// Where a particle starts and which way it flies, in the emitter's space.
struct Launch {
  Vec3 Position;
  Vec3 Direction;
};

Launch PickLaunch(const ParticleSettings& settings, RandomStream& random) {
  switch (settings.Shape) {
    case EmitterShape::Cone: {
      const Vec2 across = random.InsideUnitCircle();
      // The tilt grows with the distance from the middle: at a cone angle of 30, a particle
      // halfway out leaves at 15 degrees and one at the rim at 30.
      const float tilt = glm::length(across) * settings.ConeAngle * DegToRad;
      return {{across * settings.Radius, 0}, {Normalized(across) * std::sin(tilt), std::cos(tilt)}};
    }
    case EmitterShape::Sphere: {
      const Vec3 outward = random.OnUnitSphere();
      // Volume grows with the cube of the radius, so the cube root fills the sphere evenly: a
      // value of 0.125 lands at half the radius.
      return {outward * settings.Radius * std::cbrt(random.Value()), outward};
    }
    case EmitterShape::Box:
      return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.BoxSize, Axis::Forward};
    case EmitterShape::Ring:
      break;
  }
  const float angle = random.Range(0.0f, 2 * Pi);
  const Vec3 outward{std::cos(angle), std::sin(angle), 0};
  return {outward * settings.Radius, outward};
}

// Hearts that do not spin start at angle 0, so that they all stand alike.
bool StartsAtAnyAngle(const ParticleSettings& settings) {
  return settings.Look != ParticleLook::Heart || settings.Spin.Min != 0 || settings.Spin.Max != 0;
}

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) {
    if (!system->IsActive()) continue;
    // This also cancels a burst still due from activation, which would otherwise come on top of
    // the one emitted here.
    system->Begin();
    system->Emit(system->Settings.Burst);
  }
}

// Particles already in flight live out their time, and their system stays awake until then.
void ParticleSystem::Stop() {
  for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) {
    system->_state.IsPlaying = system->_state.IsBurstDue = false;
  }
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->_state.Particles.clear();
}

bool ParticleSystem::IsPlaying() const { return _state.IsPlaying; }
int ParticleSystem::ParticleCount() const { return int(_state.Particles.size()); }

void ParticleSystem::Emit(int count, const ParticleOverrides& overrides) {
  if (!IsActive()) return;
  const Pose emitter = Owner().WorldPose();
  // Only as many as there is room for: with 95 of 100 alive, a count of 20 adds 5.
  for (int i = std::min(count, Settings.MaxParticles - ParticleCount()); i > 0; --i) Spawn(emitter, overrides);
  Wake();
}

void ParticleSystem::OnActivated() {
  if (!Settings.PlayOnActivate) return;
  Begin();
  _state.IsBurstDue = true;  // whoever activated it may yet move it in this frame
}

void ParticleSystem::OnDeactivated() {
  _state.Particles.clear();
  _state.IsPlaying = _state.IsBurstDue = false;
}

void ParticleSystem::Begin() {
  _state.IsPlaying = true;
  _state.IsBurstDue = false;
  _state.PlayTime = 0;
  Wake();
}

void ParticleSystem::Wake() {
  // A system already awake is already listed. One that wakes forgets its last position, so that a
  // move made while asleep counts neither as travel nor as speed.
  if (std::exchange(_state.IsAwake, true)) return;
  _state.LastPosition.reset();
  ParticleSimulator::Get()._awake.emplace_back(this);
}

void ParticleSystem::Advance(float seconds) {
  const Vec3 position = Owner().Position();
  Vec3 travel = position - _state.LastPosition.value_or(position);
  if (glm::length(travel) > LongestTravel) travel = {};
  _state.LastPosition = position;
  // The simulator steps only when time has passed, so this never divides by zero.
  _state.Velocity = travel / seconds;

  MoveParticles(seconds);
  if (std::exchange(_state.IsBurstDue, false)) Emit(Settings.Burst);
  if (_state.IsPlaying) EmitOverTime(seconds, travel);
  // Judged after emission, so that particles just born keep the system awake.
  _state.IsAwake = _state.IsPlaying || !_state.Particles.empty();
  if (!_state.IsAwake) _state.Velocity = {};
}

void ParticleSystem::MoveParticles(float seconds) {
  // Local particles live in the emitter's space, so gravity is turned into it to keep pulling down
  // in the world.
  const Vec3 gravity = Settings.IsLocal ? Owner().InverseTransformDirection(WorldGravity) : WorldGravity;
  const float keptSpeed = 1 - DampingShare(Settings.Drag, seconds);
  for (Particle& particle : _state.Particles) {
    particle.Velocity = (particle.Velocity + gravity * Settings.Gravity * seconds) * keptSpeed;
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
    particle.Age += seconds;
  }
  std::erase_if(_state.Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitOverTime(float seconds, Vec3 travel) {
  // The fraction left over is carried on: at a rate of 10 and steps of 0.05 s, each step owes half
  // a particle and every second one emits.
  _state.Owed += Settings.Rate * seconds + Settings.RateOverDistance * glm::length(travel);
  const int count = int(_state.Owed);
  // The whole count is paid off here, so particles that find no room below are dropped, not made
  // up for later.
  _state.Owed -= float(count);
  // Spread along the way that the emitter came, so that a fast one leaves no clumps.
  for (int i = count - 1; i >= 0 && ParticleCount() < Settings.MaxParticles; --i) {
    // With a count of 4 they start 3/4, 1/2, 1/4 and none of the travel behind the emitter.
    const Vec3 back = Settings.IsLocal ? Vec3{} : travel * (float(i) / float(count));
    Spawn({Owner().Position() - back, Owner().Rotation()}, {});
  }
  _state.PlayTime += seconds;
  _state.IsPlaying = Settings.Loop || _state.PlayTime < Settings.Duration;
}

void ParticleSystem::Spawn(const Pose& emitter, const ParticleOverrides& overrides) {
  RandomStream& random = ParticleSimulator::Get()._random;
  const auto pick = [&](Between range) { return random.Range(range.Min, range.Max); };
  const Launch launch = PickLaunch(Settings, random);
  const Vec3 inherited = _state.Velocity * Settings.InheritVelocity;

  // The arguments of `value_or` are evaluated even when an override is given, so overrides do not
  // change how many random values are drawn.
  Particle particle{
      .Position = overrides.Position.value_or(emitter.TransformPoint(launch.Position)),
      .Velocity = overrides.Velocity.value_or(emitter.Rotation * launch.Direction * pick(Settings.Speed) + inherited),
      .Tint = overrides.Tint.value_or(Settings.StartColor.Evaluate(random.Value())),
      .Size = overrides.Size.value_or(pick(Settings.Size)),
      .Angle = StartsAtAnyAngle(Settings) ? random.Range(0.0f, 360.0f) : 0,
      .Spin = pick(Settings.Spin),
      .Lifetime = overrides.Lifetime.value_or(pick(Settings.Lifetime))};
  // Up to here position and velocity, overrides included, are in world space. Velocity is only
  // turned, not shifted or scaled.
  if (Settings.IsLocal) {
    particle.Position = emitter.InverseTransformPoint(particle.Position);
    particle.Velocity = glm::conjugate(emitter.Rotation) * particle.Velocity;
  }
  if (particle.Lifetime > 0) _state.Particles.push_back(particle);
}

void ParticleSimulator::Advance() {
  if (const float seconds = Time::Delta(); seconds > 0) {
    // An index stays good if the list grows during a step. Systems are erased only after the loop,
    // and destroyed ones are skipped until then.
    for (std::size_t i = 0; i < _awake.size(); ++i) {
      if (_awake[i]) _awake[i]->Advance(seconds);
    }
  }
  std::erase_if(_awake, [](const Ref<ParticleSystem>& system) { return !system || !system->_state.IsAwake; });
}

}  // namespace wd
