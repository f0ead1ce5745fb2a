#pragma once

#include "engine/core/random.h"
#include "vehicle/drive/car_controller.h"
#include "vehicle/sound/vehicle_sfx.h"

namespace wd::Vantor {

/// Adds the engine, with its turbo, boost and backfires, and the wind.
class CarSFX : public VehicleSFX {
 public:
  Ref<AudioSource> EngineSourceRef;  // on an object of its own, which is copied for each layer
  AudioClipPtr StartEngineClip;
  AudioClipPtr StopEngineClip;
  AudioClipPtr LowEngineClip;
  AudioClipPtr MediumEngineClip;
  AudioClipPtr HighEngineClip;
  float MinEnginePitch = 0.5f;
  float MaxEnginePitch = 1.5f;

  Ref<AudioSource> TurboSource;
  AudioClipPtr TurboBlowOffClip;
  float MaxBlowOffVolume = 0.5f;
  float MinTimeBetweenBlowOffSounds = 1;  // s
  float MaxTurboVolume = 0.5f;
  float MinTurboPith = 0.5f;
  float MaxTurboPith = 1.5f;

  Ref<AudioSource> BoostSource;
  std::vector<AudioClipPtr> BackFireClips;

  Ref<AudioSource> SpeedWindSource;  // only the player's vehicle has wind
  float WindSoundStartSpeed = 20;    // m/s
  float WindSoundMaxSpeed = 100;
  float WindSoundStartPitch = 0.4f;
  float WindSoundMaxPitch = 1.5f;

  void StartEngine(float /*startDellay*/) { PlayOnce(StartEngineClip); }
  void StopEngine() { PlayOnce(StopEngineClip); }
  /// The layers, the lowest first.
  const std::vector<Ref<AudioSource>>& EngineSources() const { return _engineSources; }

  void OnStarted() override;

 private:
  void StartAccessory(const Ref<AudioSource>& source, bool isFitted, void (CarSFX::*update)());
  void StartEngineLayers();
  AudioSource& LayerFor(const AudioClipPtr& clip);
  AudioSource& LowestLayer() const { return _engineSources.empty() ? *EngineSourceRef : *_engineSources.front(); }
  float LayerVolume(std::size_t layer, float revShare) const;
  void UpdateEngine();
  void UpdateStoppedEngine();
  void UpdateTurbo();
  void UpdateBoost() { SetPlaying(*BoostSource, _car->InBoost()); }
  void UpdateWindEffect();
  void OnBackFire();

  Ref<CarController> _car;
  float _lastBlowOffTime = -Infinity;
  std::vector<float> _engineSourcesRanges{1};  // the share of the rev range at each layer's top
  std::vector<Ref<AudioSource>> _engineSources;
  RandomStream _random;  // its own, so that sound never changes how a run plays out
};

}  // namespace wd::Vantor
