#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/pool.h"

/// Spawning from the scene's pools. `item` is the name of one of the pool's items, or a Template. The spawners give
/// the new object or, when asked for a component type, its component. They throw when the pool or item is missing.
namespace wd::Varnok::PoolUtils {

inline constexpr std::string_view POOL_KEY = "Pools";
inline constexpr std::string_view POOL_SOUND_KEY = "Pool_Sound";

template <class T = Object>
T& SpawnByKey(std::string_view key, const auto& item, Vec3 position, const Quat& rotation = {}) {
  Object& spawned = Pool::Named(key).Spawn(item, {position, rotation});
  if constexpr (std::is_same_v<T, Object>) {
    return spawned;
  } else {
    return spawned.Require<T>();
  }
}
template <class T = Object>
T& Spawn(const auto& item, Vec3 position, const Quat& rotation = {}) {
  return SpawnByKey<T>(POOL_KEY, item, position, rotation);
}
template <class T = Object>
T& SpawnSound(const auto& item, Vec3 position, const Quat& rotation = {}) {
  return SpawnByKey<T>(POOL_SOUND_KEY, item, position, rotation);
}

/// After `time` seconds. An inactive item is left alone.
void DespawnByKey(std::string_view key, Object& item, float time = 0);
inline void Despawn(Object& item, float time = 0) { DespawnByKey(POOL_KEY, item, time); }
inline void DespawnSound(Object& item, float time = 0) { DespawnByKey(POOL_SOUND_KEY, item, time); }

/// Without a pool. A `duration` above 0 is the object's life in seconds.
Object& SpawnInstantiate(const Template& recipe, Vec3 position, const Quat& rotation, float duration = 0);

/// The items that the next ClearTemp despawns.
std::vector<Ref<Object>>& PoolSpawnTempList();
void AddTemp(Object& item);
void ClearTemp();

}  // namespace wd::Varnok::PoolUtils
