#pragma once

#include <map>
#include <utility>

#include "engine/audio/audio_source.h"
#include "vehicle/base/collision_rule.h"

namespace wd::Vantor {

/// The sounds of any vehicle. It sits on the vehicle or below it. A source that is missing or inactive at the start
/// is left alone, and a clip that is not set is silence.
class VehicleSFX : public Component {
 public:
  enum class GlassShardsType { None, Easy, Medium, Hard };
  using ColissionEvent = CollisionRule<AudioClipPtr>;
  struct GroundSound {
    Vantor::GroundType GroundType = Vantor::GroundType::Default;
    AudioClipPtr IdleGroundClip;
    AudioClipPtr SlipGroundClip;
    Ref<AudioSource> Source;
    float Slip = 0;  // the largest of this frame
    int WheelsCount = 0;

    /// From this slip on, the skid takes over from the rolling.
    static constexpr float SkidSlip = 0.9f;
    const AudioClipPtr& Clip() const { return Slip >= SkidSlip ? SlipGroundClip : IdleGroundClip; }
    /// The volume that the loop heads for this frame.
    float GoalVolume(float speedShare) const;
  };
  struct FrictionSoundData {
    Ref<AudioSource> Source;
    float LastFrictionTime = 0;
  };

  // In tenths of a metre that a spring is compressed within one step.
  float LowSuspensionForce = 0.2f;
  float MediumSuspensionForce = 0.4f;
  float HighSuspensionForce = 0.6f;
  AudioClipPtr LowSuspensionClip;
  AudioClipPtr MediumSuspensionClip;
  AudioClipPtr HighSuspensionClip;
  float MinTimeBetweenSuspensionSounds = 0.2f;  // s, for each clip

  Ref<AudioSource> WheelsEffectSourceRef;
  std::vector<GroundSound> GroundSounds;  // the first also serves grounds that are not listed

  float MinTimeBetweenCollisions = 0.1f;  // s
  float DefaultMagnitudeDivider = 20;     // m/s of a hit at full volume, unless its rule has a maximum
  AudioClipPtr DefaultCollisionClip;
  std::vector<ColissionEvent> CollisionEvents;

  Ref<AudioSource> FrictionEffectSourceRef;
  float PlayFrictionTime = 0.5f;  // s over which a scrape fades after its last contact
  AudioClipPtr DefaultFrictionClip;
  std::vector<ColissionEvent> FrictionEvents;

  AudioClipPtr EasyShardsClip;
  AudioClipPtr MediumShardsClip;
  AudioClipPtr HardShardsClip;
  Ref<AudioSource> OtherEffectsSource;  // for all that sounds once

  Event<> UpdateAction;  // each frame

  /// Puts the ears on the vehicle, and takes them off.
  void AddStudioListiner();
  void RemoveStudioListiner();
  void PlayGlassShards(GlassShardsType type, Vec3 position);

  const std::map<GroundType, GroundSound>& WheelSounds() const { return _wheelSounds; }
  const std::map<AudioClipPtr, FrictionSoundData>& FrictionSounds() const { return _frictionSounds; }
  const AudioClipPtr& CurrentFrictionClip() const { return _currentFrictionClip; }

  void OnStarted() override;
  void OnPhysicsStep() override;
  void OnFrame() override { UpdateAction(); }
  void OnDestroyed() override;

 protected:
  /// The vehicle among the parents, or null.
  VehicleController* Vehicle();
  void PlayOnce(const AudioClipPtr& clip, float volume = 1) const;
  static bool IsUsable(const Ref<AudioSource>& source) { return source && source->Owner().IsActive(); }
  static void SetPlaying(AudioSource& source, bool playing);

 private:
  float SpeedShare() const;
  /// A silent source beside the pattern, which mixes as it does.
  static AudioSource& AddLoop(const AudioSource& pattern);

  void StartWheels();
  GroundSound& SoundOf(GroundType type);
  void UpdateWheels();
  void PlayKnock(float force);

  void StartFrictions();
  void PlayCollisionStayAction(VehicleController& vehicle, const Collision& collision);
  void PlayFrictionSound(const Collision& collision, float magnitude);
  AudioClipPtr GetClipForFriction(int layer, float collisionMagnitude) const;
  void UpdateFrictions();
  void PlayCollisionSound(VehicleController& vehicle, const Collision& collision);
  /// The clip of a kind of glass, and when it last sounded.
  std::pair<const AudioClipPtr&, float&> ShardsOf(GlassShardsType type);
  AudioClipPtr GetClipForCollision(int layer, float collisionMagnitude, float& magnitudeDivider) const;

  Ref<VehicleController> _vehicle;
  std::map<GroundType, GroundSound> _wheelSounds;
  std::map<AudioClipPtr, FrictionSoundData> _frictionSounds;
  std::map<AudioClipPtr, float> _lastPlaySoundTime;
  AudioClipPtr _currentFrictionClip;
  float _lastCollisionTime = -Infinity;
  float _easyLastPlayTime = 0;  // s of real time
  float _mediumLastPlayTime = 0;
  float _hardLastPlayTime = 0;
};

}  // namespace wd::Vantor
