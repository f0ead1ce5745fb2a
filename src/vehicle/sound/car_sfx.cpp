/*
 * Turns the car's state into sound, frame by frame. OnStarted finds the car and adds an update to
 * UpdateAction for each source that can be used, so an update may dereference its source without a
 * test. The engine is a stack of loops, one for each clip that is set, which share one pitch and
 * fade into each other over the rev range. Engine start and stop, backfires and the turbo's
 * blow-off are single shots through PlayOnce.
 */
#include "vehicle/sound/car_sfx.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"

namespace wd::Vantor {
namespace {

// Shares of the rev range.
constexpr float LayerFadeIn = 0.2f;
constexpr float LayerFadeOut = 0.3f;

constexpr float BlowOffPressure = 0.2f;
constexpr float ClosedThrottle = 0.2f;

}  // namespace

void CarSFX::OnStarted() {
  // The base goes first: it finds the vehicle and hooks up the sounds that are not special to
  // cars. Without a vehicle the cast below also yields null.
  VehicleSFX::OnStarted();
  _car = dynamic_cast<CarController*>(Vehicle());
  if (!_car) {
    Log::Error("[{}] CarSFX without CarController in parent", Owner().Name);
    SetEnabled(false);
    return;
  }
  StartAccessory(BoostSource, _car->Engine.EnableBoost, &CarSFX::UpdateBoost);
  StartAccessory(TurboSource, _car->Engine.EnableTurbo, &CarSFX::UpdateTurbo);
  _car->BackFireAction.Add(*this, &CarSFX::OnBackFire);
  _car->OnStartEngineAction.Add(*this, &CarSFX::StartEngine);
  _car->OnStopEngineAction.Add(*this, &CarSFX::StopEngine);
  if (IsUsable(EngineSourceRef)) StartEngineLayers();
  if (IsUsable(SpeedWindSource)) UpdateAction.Add(*this, &CarSFX::UpdateWindEffect);
}

void CarSFX::StartAccessory(const Ref<AudioSource>& source, bool isFitted, void (CarSFX::*update)()) {
  // An accessory that is not fitted gets no update, and its source is stopped in case it was
  // already playing.
  if (isFitted && IsUsable(source)) {
    UpdateAction.Add(*this, update);
  } else if (source) {
    source->Stop();
  }
}

void CarSFX::StartEngineLayers() {
  // With the engine off the pitch starts from 0, from where UpdateStoppedEngine moves it.
  if (!_car->EngineIsOn()) EngineSourceRef->Pitch = 0;
  for (const AudioClipPtr& clip : {LowEngineClip, MediumEngineClip, HighEngineClip}) {
    if (!clip) continue;
    AudioSource& layer = LayerFor(clip);
    layer.Owner().Name = fmt::format("Engine source ({})", _engineSources.size());
    _engineSources.emplace_back(layer);
  }
  // With one layer or none the ranges keep their initial {1}, a single band over the whole rev
  // range.
  if (_engineSources.size() == 3) _engineSourcesRanges = {0.3f, 0.6f, 1};
  if (_engineSources.size() == 2) _engineSourcesRanges = {0.3f, 1};
  // Without layers it plays its own clip.
  if (!_engineSources.empty() && std::ranges::count(_engineSources, EngineSourceRef) == 0) EngineSourceRef->Destroy();
  UpdateAction.Add(*this, &CarSFX::UpdateEngine);
}

AudioSource& CarSFX::LayerFor(const AudioClipPtr& clip) {
  Object& pattern = EngineSourceRef->Owner();
  Object* parent = pattern.Parent();
  // The source itself serves the first layer that has its clip. The count rules out using it
  // twice: if two layers share that clip, the second gets a copy.
  if (EngineSourceRef->Clip == clip && std::ranges::count(_engineSources, EngineSourceRef) == 0) {
    pattern.SetParent(nullptr, Keep::LocalPose);  // and back, to the last place among its siblings
    pattern.SetParent(parent, Keep::LocalPose);
    return *EngineSourceRef;
  }
  auto& copy = Instantiate(pattern, std::nullopt, parent).Require<AudioSource>();
  copy.Clip = clip;
  copy.Play();
  return copy;
}

float CarSFX::LayerVolume(std::size_t layer, float revShare) const {
  // Full volume inside the layer's own band, with a ramp on either side; this relies on
  // InverseLerp clamping to 0..1. With three layers the middle one spans 0.3 to 0.6: at a share of
  // 0.2 it is at (0.2 - 0.1) / 0.2 = 0.5, and at 0.75 it is at (0.9 - 0.75) / 0.3 = 0.5.
  const float bottom = layer > 0 ? _engineSourcesRanges[layer - 1] : 0, top = _engineSourcesRanges[layer];
  return revShare < bottom ? InverseLerp(bottom - LayerFadeIn, bottom, revShare)
                           : InverseLerp(top + LayerFadeOut, top, revShare);
}

void CarSFX::UpdateEngine() {
  if (!_car->EngineIsOn()) return UpdateStoppedEngine();
  const float revShare = InverseLerp(_car->MinRPM(), _car->MaxRPM(), _car->EngineRPM());
  // Set through LowestLayer so that a lone source without layers gets its pitch too; the loop
  // below does not run for it.
  const float pitch = LowestLayer().Pitch = Lerp(MinEnginePitch, MaxEnginePitch, revShare);
  for (std::size_t i = 0; i < _engineSources.size(); ++i) {
    AudioSource& layer = *_engineSources[i];
    layer.Pitch = pitch;
    layer.Volume = LayerVolume(i, revShare);
    SetPlaying(layer, layer.Volume > 0);
  }
}

void CarSFX::UpdateStoppedEngine() {
  const float idlePitch = MinEnginePitch * InverseLerp(0, _car->MinRPM(), _car->EngineRPM());
  // The pitch moves by at most 1 per second, so a fall from 1.5 to 0.5 takes a second or more. At
  // half the minimum revs the goal is 0.5 * 0.5 = 0.25. The lowest layer is left playing to carry
  // this run-down, while the others stop.
  LowestLayer().Pitch = MoveTowards(LowestLayer().Pitch, idlePitch, Time::Delta());
  for (std::size_t i = 1; i < _engineSources.size(); ++i) {
    _engineSources[i]->Pitch = idlePitch;
    SetPlaying(*_engineSources[i], false);
  }
}

void CarSFX::UpdateTurbo() {
  const float pressure = _car->CurrentTurbo();
  TurboSource->Volume = Lerp(0, MaxTurboVolume, pressure);
  TurboSource->Pitch = Lerp(MinTurboPith, MaxTurboPith, pressure);

  // Pressure is vented when the throttle is nearly closed or a gear change interrupts the drive.
  // The last time starts at -Infinity, so the first blow-off never waits.
  const bool isVented =
      pressure > BlowOffPressure && (_car->CurrentAcceleration() < ClosedThrottle || _car->InChangeGear());
  if (!isVented || Time::RealNow() - _lastBlowOffTime <= MinTimeBetweenBlowOffSounds) return;
  _lastBlowOffTime = Time::RealNow();
  PlayOnce(TurboBlowOffClip, MaxBlowOffVolume * pressure);
}

void CarSFX::UpdateWindEffect() {
  AudioSource& wind = *SpeedWindSource;
  if (!_car->IsPlayerVehicle) return SetPlaying(wind, false);
  // The volume doubles as the share of the speed range: at 60 m/s it is (60 - 20) / 80 = 0.5,
  // which gives a pitch of 0.4 + 1.1 * 0.5 = 0.95.
  wind.Volume = InverseLerp(WindSoundStartSpeed, WindSoundMaxSpeed, _car->CurrentSpeed());
  wind.Pitch = Lerp(WindSoundStartPitch, WindSoundMaxPitch, wind.Volume);
  if (wind.Volume > 0) SetPlaying(wind, true);
}

void CarSFX::OnBackFire() {
  if (!BackFireClips.empty()) PlayOnce(_random.Pick(BackFireClips));
}

}  // namespace wd::Vantor
