/*
 * Gives each kind of ground one loop, which rolls or skids, and plays a knock when a spring is
 * compressed hard. In each frame UpdateWheels gathers slip and wheel count by ground, blends the
 * loops towards their goal volumes, then clears the figures for the next frame. The knocks are
 * separate: they are found in the physics step and played as single shots. Loops are made when a
 * wheel first touches their ground and are kept after it leaves.
 */
#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "vehicle/sound/vehicle_sfx.h"

namespace wd::Vantor {
namespace {

constexpr float VolumeRate = 10;      // 1/s
constexpr float Inaudible = 0.001f;   // a fade only nears 0
constexpr float SettlingTime = 0.5f;  // s in which a new scene's vehicles drop onto their wheels

void Blend(VehicleSFX::GroundSound& sound, float speedShare) {
  AudioSource& source = *sound.Source;
  const AudioClipPtr& clip = sound.Clip();
  // A clip that is not set leaves the old one in place, so that it can fade out. On a change the
  // volume carries over, and SetPlaying starts the new clip.
  if (clip && clip != source.Clip) {
    source.Stop();
    source.Clip = clip;
  }
  const float goal = sound.GoalVolume(speedShare);
  // Closes a share of the gap in each frame: at 60 frames a second, 10 / 60 or about a sixth.
  source.Volume = Lerp(source.Volume, goal, Time::Delta() * VolumeRate);
  // Without this the volume would never quite reach 0, and UpdateWheels would never stop the loop.
  // The goal is tested too, so a loop that is just starting is not cut off.
  if (std::max(source.Volume, goal) < Inaudible) source.Volume = 0;
  source.Pitch = Lerp(0.7f, 1.2f, source.Volume);
}

}  // namespace

float VehicleSFX::GroundSound::GoalVolume(float speedShare) const {
  if (!Clip() || speedShare <= 0 || WheelsCount == 0) return 0;
  // A skid starts at 0.9 - 0.5 = 0.4 and is at full volume from a slip of 1.5 on, whatever the
  // speed; rolling follows the speed.
  return Slip >= SkidSlip ? Clamp01(Slip - 0.5f) : speedShare;
}

void VehicleSFX::StartWheels() {
  AudioSource& source = *WheelsEffectSourceRef;
  source.Volume = 0;
  if (!source.Clip) {
    source.Stop();
  } else if (const auto entry = std::ranges::find(GroundSounds, source.Clip, &GroundSound::IdleGroundClip);
             entry != GroundSounds.end()) {
    (_wheelSounds[entry->GroundType] = *entry).Source = source;
  }
  UpdateAction.Add(*this, &VehicleSFX::UpdateWheels);
}

VehicleSFX::GroundSound& VehicleSFX::SoundOf(GroundType type) {
  GroundSound& sound = _wheelSounds[type];
  if (!sound.Source) {
    const auto listed = std::ranges::find(GroundSounds, type, &GroundSound::GroundType);
    // An unlisted ground gets its own copy of the first entry, under its own key. This needs a
    // list that is not empty, which UpdateWheels checks. The source is set afterwards, because the
    // copy overwrites the whole entry.
    sound = listed != GroundSounds.end() ? *listed : GroundSounds.front();
    sound.Source = AddLoop(*WheelsEffectSourceRef);
  }
  return sound;
}

void VehicleSFX::UpdateWheels() {
  if (GroundSounds.empty()) return;
  for (const auto& wheel : _vehicle->Wheels) {
    if (!wheel->IsGrounded()) continue;
    GroundSound& sound = SoundOf(wheel->CurrentGroundConfig().GroundType);
    sound.Slip = std::max(sound.Slip, wheel->SlipNormalized());
    ++sound.WheelsCount;
  }
  // Runs over every ground met so far, not just those under the wheels now: one that was left has
  // a count of 0, hence a goal of 0, and fades out.
  for (auto& [type, sound] : _wheelSounds) {
    Blend(sound, SpeedShare());
    SetPlaying(*sound.Source, sound.Source->Volume > 0);
    sound.Slip = 0;
    sound.WheelsCount = 0;
  }
}

void VehicleSFX::OnPhysicsStep() {
  if (Time::SinceSceneLoad() < SettlingTime) return;
  const Wheel* hardest = nullptr;
  for (const auto& wheel : _vehicle->Wheels) {
    if (wheel->IsDead()) continue;
    if (!hardest || wheel->SuspensionPosDiff() > hardest->SuspensionPosDiff()) hardest = wheel.Get();
  }
  // Only the wheel with the largest compression in this step counts. A change of 0.25 over a
  // suspension distance of 0.2 m gives 0.25 * 0.2 * 10 = 0.5, which is in the medium tier by
  // default.
  if (hardest) PlayKnock(hardest->SuspensionPosDiff() * hardest->WheelCollider().SuspensionDistance * 10);
}

void VehicleSFX::PlayKnock(float force) {
  const std::pair<float, const AudioClipPtr&> tiers[]{{HighSuspensionForce, HighSuspensionClip},
                                                      {MediumSuspensionForce, MediumSuspensionClip},
                                                      {LowSuspensionForce, LowSuspensionClip}};
  for (const auto& [threshold, clip] : tiers) {
    // Tiers are tried from the hardest down, so a tier without a clip falls through to the next
    // softer one.
    if (force < threshold || !clip) continue;
    float& lastTime = _lastPlaySoundTime.try_emplace(clip, -Infinity).first->second;
    // A clip still in its waiting time ends the search, so a hard knock is not replaced by a
    // softer clip. Times are kept by clip: tiers that share one also share the wait.
    if (Time::SinceSceneLoad() - lastTime < MinTimeBetweenSuspensionSounds) return;
    lastTime = Time::SinceSceneLoad();
    return PlayOnce(clip, Clamp01(force + 0.4f));
  }
}

}  // namespace wd::Vantor
