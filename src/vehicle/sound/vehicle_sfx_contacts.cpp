/*
 * Sounds the vehicle's contacts with other things: a single shot for a hit, a loop for a scrape.
 * Each friction clip has one loop, made when it is first needed and kept in _frictionSounds. A
 * lasting contact only starts the loop and renews its time stamp; UpdateFrictions sets pitch and
 * volume in each frame and stops the loop once the stamp is too old. Both kinds choose their clip
 * by the struck layer and the speed of the contact.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "vehicle/sound/vehicle_sfx.h"

namespace wd::Vantor {
namespace {

constexpr float LargestDivider = 40;  // m/s

}  // namespace

void VehicleSFX::StartFrictions() {
  AudioSource& source = *FrictionEffectSourceRef;
  // The pattern source serves as the loop for its own clip, so no second one is added for it.
  if (source.Clip) _frictionSounds[source.Clip] = {source, Time::Now()};
  source.Stop();
  UpdateAction.Add(*this, &VehicleSFX::UpdateFrictions);
  _vehicle->CollisionStayAction.Add(*this, &VehicleSFX::PlayCollisionStayAction);
}

void VehicleSFX::PlayCollisionStayAction(VehicleController& vehicle, const Collision& collision) {
  if (IsGrinding(vehicle, collision)) PlayFrictionSound(collision, glm::length(collision.RelativeVelocity));
}

void VehicleSFX::PlayFrictionSound(const Collision& collision, float magnitude) {
  _currentFrictionClip = GetClipForFriction(StruckLayer(collision), magnitude);
  // Leaves before the map is touched, so a null clip never becomes a key.
  if (!_currentFrictionClip) return;
  FrictionSoundData& scrape = _frictionSounds[_currentFrictionClip];
  // A new entry has no source yet. It gets one here at once, which lets UpdateFrictions
  // dereference the source of every entry.
  if (!scrape.Source) {
    scrape.Source = AddLoop(*FrictionEffectSourceRef);
    scrape.Source->Clip = _currentFrictionClip;
  }
  SetPlaying(*scrape.Source, true);
  scrape.LastFrictionTime = Time::Now();
}

AudioClipPtr VehicleSFX::GetClipForFriction(int layer, float collisionMagnitude) const {
  const ColissionEvent* rule = FindRule(FrictionEvents, layer, collisionMagnitude);
  // A matching rule without a clip means silence; the default is for contacts that no rule
  // matches.
  return rule ? rule->Effect : DefaultFrictionClip;
}

void VehicleSFX::UpdateFrictions() {
  for (const auto& [clip, scrape] : _frictionSounds) {
    AudioSource& source = *scrape.Source;
    if (!source.IsPlaying()) continue;
    if (const float elapsed = Time::Now() - scrape.LastFrictionTime; elapsed > PlayFrictionTime) {
      source.Pitch = source.Volume = 0;
      source.Stop();
    } else {
      source.Pitch = Lerp(0.4f, 1.2f, SpeedShare());
      // Louder with speed, fading since the last contact. At 15 m/s and 0.25 s after it, with the
      // default 0.5 s, the volume is 0.5 * (1 - 0.5) = 0.25.
      source.Volume = SpeedShare() * (1 - InverseLerp(0, PlayFrictionTime, elapsed));
    }
  }
}

void VehicleSFX::PlayCollisionSound(VehicleController& vehicle, const Collision& collision) {
  // A hit that comes too soon after the last one is dropped, not queued, even if it is harder.
  if (!vehicle.VehicleIsVisible() || Time::Now() - _lastCollisionTime < MinTimeBetweenCollisions) return;
  _lastCollisionTime = Time::Now();
  // From before the solver ran: after it, two cars that met head on move alike.
  const float magnitude = glm::length(collision.RelativeVelocity);
  float divider = 0;
  const AudioClipPtr clip = GetClipForCollision(StruckLayer(collision), magnitude, divider);
  // The cap keeps a rule with a high maximum from muting ordinary hits: with a maximum of 60, a
  // hit at 30 m/s plays at 30 / 40 = 0.75. A divider of 0 or less means full volume.
  PlayOnce(clip, divider > 0 ? Clamp01(magnitude / std::min(divider, LargestDivider)) : 1);
}

AudioClipPtr VehicleSFX::GetClipForCollision(int layer, float collisionMagnitude, float& magnitudeDivider) const {
  const ColissionEvent* rule = FindRule(CollisionEvents, layer, collisionMagnitude);
  // A rule with an open upper end has no usable maximum to scale by, so the default divider takes
  // its place.
  const bool hasMaximum = rule && rule->MaxMagnitudeCollision != Infinity;
  magnitudeDivider = hasMaximum ? rule->MaxMagnitudeCollision : DefaultMagnitudeDivider;
  return rule ? rule->Effect : DefaultCollisionClip;
}

}  // namespace wd::Vantor
