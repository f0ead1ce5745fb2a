/*
 * Holds what the vehicle's sounds share: finding the vehicle, starting the sound groups, and
 * helpers for single shots and loops. OnStarted hooks collisions, wheels and friction up
 * separately, each only if its source can be used. The wheel and friction code then builds its
 * loops with AddLoop and runs through UpdateAction. Without a vehicle nothing is hooked up and the
 * component disables itself.
 */
#include "vehicle/sound/vehicle_sfx.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace wd::Vantor {
namespace {

constexpr float MinTimeBetweenShards = 0.5f;  // s
constexpr float FullVolumeSpeed = 30;         // m/s

void MixLike(const AudioSource& pattern, AudioSource& source) {
  source.Group = pattern.Group;
  source.FollowsTimeScale = pattern.FollowsTimeScale;
  source.MinDistance = pattern.MinDistance;
  source.MaxDistance = pattern.MaxDistance;
}

}  // namespace

void VehicleSFX::OnStarted() {
  // This call also fills _vehicle, which the handlers and SpeedShare use directly.
  if (!Vehicle()) {
    Log::Error("[{}] VehicleSFX without VehicleController in parent", Owner().Name);
    SetEnabled(false);
    return;
  }
  if (IsUsable(OtherEffectsSource)) {
    Log::Info("---> ACTIVE SOUND");
    _vehicle->CollisionAction.Add(*this, &VehicleSFX::PlayCollisionSound);
  }
  if (IsUsable(WheelsEffectSourceRef)) StartWheels();
  if (IsUsable(FrictionEffectSourceRef)) StartFrictions();
}

void VehicleSFX::OnDestroyed() {
  // The loops sit on the objects of their pattern sources, which may outlive this component, so
  // they are stopped by hand.
  for (const auto& [ground, sound] : _wheelSounds) {
    if (sound.Source) sound.Source->Stop();
  }
  for (const auto& [clip, scrape] : _frictionSounds) {
    if (scrape.Source) scrape.Source->Stop();
  }
}

void VehicleSFX::AddStudioListiner() {
  // GetOrAdd keeps a second call from stacking another listener on the vehicle.
  if (Vehicle()) Vehicle()->Owner().GetOrAdd<AudioListener>().SetEnabled(true);
}

void VehicleSFX::RemoveStudioListiner() {
  if (auto* listener = Vehicle() ? Vehicle()->Owner().Get<AudioListener>() : nullptr) listener->Destroy();
}

void VehicleSFX::PlayGlassShards(GlassShardsType type, Vec3 position) {
  if (type == GlassShardsType::None) return;
  // The pair holds references, so the assignment to lastPlayTime below writes the member itself.
  // Each kind has its own time: medium shards do not hold back hard ones.
  const auto [clip, lastPlayTime] = ShardsOf(type);
  if (Time::RealNow() - lastPlayTime <= MinTimeBetweenShards) return;
  lastPlayTime = Time::RealNow();
  AudioSource* speaker = AudioSource::PlayAtPoint(clip, position);
  // The shards sound at the point of the break, on a separate source, so the mix settings have to
  // be carried over to it.
  if (speaker && OtherEffectsSource) MixLike(*OtherEffectsSource, *speaker);
}

std::pair<const AudioClipPtr&, float&> VehicleSFX::ShardsOf(GlassShardsType type) {
  switch (type) {
    case GlassShardsType::Easy:
      return {EasyShardsClip, _easyLastPlayTime};
    case GlassShardsType::Medium:
      return {MediumShardsClip, _mediumLastPlayTime};
    // Covers Hard. None would land here as well, which is why PlayGlassShards turns it away first.
    default:
      return {HardShardsClip, _hardLastPlayTime};
  }
}

VehicleController* VehicleSFX::Vehicle() {
  // Looked up on first need and kept, so the listener methods work before OnStarted has run.
  if (!_vehicle) _vehicle = Owner().GetInParents<VehicleController>();
  return _vehicle.Get();
}

void VehicleSFX::PlayOnce(const AudioClipPtr& clip, float volume) const {
  if (OtherEffectsSource) OtherEffectsSource->PlayOneShot(clip, volume);
}

void VehicleSFX::SetPlaying(AudioSource& source, bool playing) {
  // Acts on a change only, so callers can state what they want in every frame without starting a
  // running loop again.
  if (playing == source.IsPlaying()) return;
  playing ? source.Play() : source.Stop();
}

// At 15 m/s this is 0.5; from 30 m/s on it stays at 1.
float VehicleSFX::SpeedShare() const { return Clamp01(_vehicle->CurrentSpeed() / FullVolumeSpeed); }

AudioSource& VehicleSFX::AddLoop(const AudioSource& pattern) {
  auto& source = pattern.Owner().Add<AudioSource>();
  MixLike(pattern, source);
  source.SpatialBlend = pattern.SpatialBlend;
  source.PlayOnActivate = pattern.PlayOnActivate;
  source.Loop = true;
  // Starts silent and without a clip: the caller sets the clip, and the updates raise the volume.
  source.Volume = 0;
  return source;
}

}  // namespace wd::Vantor
