#include "vehicle/sound/vehicle_sfx.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "vehicle/drive/vehicle_controller.h"

namespace wd::Vantor {
namespace {

constexpr float MinTimeBetweenShards = 0.5f;  // s

}  // namespace

void VehicleSFX::AddStudioListiner() {
  if (Vehicle()) Vehicle()->Owner().GetOrAdd<AudioListener>().SetEnabled(true);
}

void VehicleSFX::RemoveStudioListiner() {
  if (auto* listener = Vehicle() ? Vehicle()->Owner().Get<AudioListener>() : nullptr) listener->Destroy();
}

void VehicleSFX::PlayGlassShards(GlassShardsType type, Vec3 position) {
  if (type == GlassShardsType::None) return;
  const int index = int(type) - 1;
  if (Time::RealNow() - _lastShardsTimes[index] <= MinTimeBetweenShards) return;
  _lastShardsTimes[index] = Time::RealNow();
  const std::array clips{EasyShardsClip, MediumShardsClip, HardShardsClip};
  if (clips[index]) AudioSource::PlayAtPoint(clips[index], position);
}

VehicleController* VehicleSFX::Vehicle() {
  if (!_vehicle) _vehicle = Owner().GetInParents<VehicleController>();
  return _vehicle.Get();
}

}  // namespace wd::Vantor
