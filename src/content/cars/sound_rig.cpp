/*
 * Hangs a "Sound" child on a vehicle and fills its sound component with clips and sources. A towed
 * vehicle gets wheel and crash sounds; one with a motor gets the same and then its engine note and
 * speed sounds. Every source made here passes through AddSource, which puts it in the one mixer
 * group that the child's SoundSwitchFollower holds, so a single volume, set anew each frame,
 * governs the whole vehicle.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "content/cars/vehicle_rig.h"
#include "content/layers.h"
#include "framework/sound/sound_manager.h"
#include "vehicle/sound/car_sfx.h"

namespace wd {
namespace {

using namespace Vantor;

constexpr float VehicleVolume = 0.75f;  // leaves room for a crash over the engine and the music
constexpr float EnginePitchAtIdle = 0.3f;
constexpr float EnginePitchAtTop = 1.85f;

/// Holds the group of a vehicle's sources, and keeps it to the player's sound switch.
class SoundSwitchFollower : public Component {
 public:
  // Begins at volume 0, so a vehicle stays silent until the first OnFrame has read the switch,
  // even if its sources already play.
  std::shared_ptr<MixerGroup> Group = std::make_shared<MixerGroup>(MixerGroup{"Vehicle", 0});

  void OnFrame() override { Group->Volume = Varnok::SoundManager::IsSoundOn() ? VehicleVolume : 0; }
};

AudioSource& AddSource(const VehicleSFX& sfx, std::string name) {
  auto& source = sfx.Owner().AddChild(std::move(name)).Add<AudioSource>();
  // The first source creates the follower and the later ones find it again, which is why they
  // share a group.
  source.Group = sfx.Owner().GetOrAdd<SoundSwitchFollower>().Group;
  source.FollowsTimeScale = true;
  source.SpatialBlend = 1;
  source.MinDistance = 6;
  source.MaxDistance = 90;
  return source;
}

AudioSource& AddLoop(const VehicleSFX& sfx, std::string name, std::string_view clip) {
  AudioSource& source = AddSource(sfx, std::move(name));
  source.Clip = AudioClip::Load(clip);
  source.Loop = true;
  return source;
}

void FitWheelSounds(VehicleSFX& sfx) {
  using enum GroundType;
  // Each name stands for a rolling and a skidding clip: Gravel loads roll_gravel and skid_gravel.
  // Desert has no pair of its own and borrows the one of Sand.
  constexpr std::pair<GroundType, const char*> Grounds[]{{Asphalt, "asphalt"}, {Ground, "grass"}, {Sand, "sand"},
                                                         {Gravel, "gravel"},   {Dirt, "dirt"},    {Desert, "sand"}};
  for (const auto& [type, name] : Grounds) {
    sfx.GroundSounds.push_back(
        {type, AudioClip::Load(fmt::format("roll_{}", name)), AudioClip::Load(fmt::format("skid_{}", name))});
  }
  sfx.WheelsEffectSourceRef = AddLoop(sfx, "Wheels", "roll_asphalt");
  sfx.LowSuspensionClip = AudioClip::Load("knock_low");
  sfx.MediumSuspensionClip = AudioClip::Load("knock_medium");
  sfx.HighSuspensionClip = AudioClip::Load("knock_high");
}

void FitCrashSounds(VehicleSFX& sfx) {
  constexpr LayerMask Soft = LayerMask::Of({Layers::Dummy, Layers::Debris});
  sfx.OtherEffectsSource = AddSource(sfx, "One-shots");
  // The masks share no layer, so a dummy or a piece of debris can match the first entry alone. The
  // ranges of the other two meet at 6. A hit of 20 on a wall lies above both and is left to the
  // default clip.
  sfx.CollisionEvents = {{AudioClip::Load("hit_soft"), Soft},
                         {AudioClip::Load("hit_light"), ~Soft, 0, 6},
                         {AudioClip::Load("hit_medium"), ~Soft, 6, 18}};
  sfx.DefaultCollisionClip = AudioClip::Load("hit_heavy");
  sfx.DefaultMagnitudeDivider = 26;

  sfx.FrictionEffectSourceRef = AddLoop(sfx, "Scrapes", "scrape_fast");
  // The empty clip gives soft things an entry of their own without a scrape. Anything else has the
  // slow scrape up to 12, and the default, fast one beyond.
  sfx.FrictionEvents = {{nullptr, Soft}, {AudioClip::Load("scrape_slow"), ~Soft, 0, 12}};
  sfx.DefaultFrictionClip = sfx.FrictionEffectSourceRef->Clip;
  sfx.PlayFrictionTime = 0.25f;

  sfx.EasyShardsClip = AudioClip::Load("glass_easy");
  sfx.MediumShardsClip = AudioClip::Load("glass_medium");
  sfx.HardShardsClip = AudioClip::Load("glass_hard");
}

void FitEngineNote(CarSFX& sfx, const DataNode& note) {
  note.AllowOnly({"cylinders", "pitch"});
  const int cylinders = note["cylinders"].As<int>();
  constexpr std::array Baked{2, 4, 5, 6, 8, 10};
  // Checked before the count becomes part of a clip's name: 6 leads to engine_6_low,
  // engine_6_medium and engine_6_high, while 3 fails at its place in the file.
  if (std::ranges::count(Baked, cylinders) == 0) note["cylinders"].Fail("expected 2, 4, 5, 6, 8 or 10");
  sfx.EngineSourceRef = AddLoop(sfx, "Engine", fmt::format("engine_{}_low", cylinders));
  sfx.LowEngineClip = sfx.EngineSourceRef->Clip;
  sfx.MediumEngineClip = AudioClip::Load(fmt::format("engine_{}_medium", cylinders));
  sfx.HighEngineClip = AudioClip::Load(fmt::format("engine_{}_high", cylinders));
  const float pitch = note["pitch"].Within(0.5f, 1.5f);
  // The file's pitch scales both ends alike, so the ratio from idle to top stays the same: 1.2
  // gives 0.36 and 2.22.
  sfx.MinEnginePitch = EnginePitchAtIdle * pitch;
  sfx.MaxEnginePitch = EnginePitchAtTop * pitch;
  sfx.StartEngineClip = AudioClip::Load("engine_start");
  sfx.StopEngineClip = AudioClip::Load("engine_stop");
}

void FitSpeedSounds(CarSFX& sfx) {
  sfx.TurboSource = AddLoop(sfx, "Turbo", "engine_turbo");
  sfx.TurboSource->PlayOnActivate = true;
  // The loop runs from activation but is held at zero, so raising the volume is enough to bring it
  // in.
  sfx.TurboSource->Volume = 0;
  sfx.TurboBlowOffClip = AudioClip::Load("engine_blow_off");
  sfx.BoostSource = AddLoop(sfx, "Boost", "engine_boost");
  for (const int take : {1, 2, 3})
    sfx.BackFireClips.push_back(AudioClip::Load(fmt::format("engine_backfire_{}", take)));
  sfx.SpeedWindSource = AddLoop(sfx, "Wind", "vehicle_wind");
  sfx.WindSoundStartSpeed = 15;
  sfx.WindSoundMaxSpeed = 70;
  sfx.WindSoundStartPitch = 0.6f;
}

// The wheel and crash steps take the base type, so they serve both kinds of Sfx; the caller gets
// the exact type back for the steps that need a CarSFX.
template <class Sfx>
Sfx& AddSounds(Object& vehicle) {
  auto& sfx = vehicle.AddChild("Sound").Add<Sfx>();
  FitWheelSounds(sfx);
  FitCrashSounds(sfx);
  return sfx;
}

}  // namespace

void AddTowedSounds(Object& vehicle) { AddSounds<VehicleSFX>(vehicle); }

void AddMotorSounds(Object& vehicle, const DataNode& file) {
  auto& sfx = AddSounds<CarSFX>(vehicle);
  FitEngineNote(sfx, file["sound"]);
  FitSpeedSounds(sfx);
}

}  // namespace wd
