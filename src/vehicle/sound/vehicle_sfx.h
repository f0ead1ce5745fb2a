#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace wd::Vantor {

class VehicleController;

/// The sounds of any vehicle. It sits on the vehicle or below it.
class VehicleSFX : public Component {
 public:
  enum class GlassShardsType { None, Easy, Medium, Hard };

  AudioClipPtr EasyShardsClip;
  AudioClipPtr MediumShardsClip;
  AudioClipPtr HardShardsClip;

  /// Puts the ears on the vehicle, and takes them off.
  void AddStudioListiner();
  void RemoveStudioListiner();
  void PlayGlassShards(GlassShardsType type, Vec3 position);

 protected:
  /// The vehicle among the parents, or null.
  VehicleController* Vehicle();

 private:
  Ref<VehicleController> _vehicle;
  std::array<float, 3> _lastShardsTimes{};  // real time, for Easy, Medium and Hard
};

}  // namespace wd::Vantor
