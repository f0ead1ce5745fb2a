/*
 * Sends objects back to their named pools, creates others without a pool, and keeps a list of
 * temporary items in the app state.
 */
#include "framework/utils/pool_utils.h"

#include "framework/base/app_state.h"

namespace wd::Varnok::PoolUtils {
namespace {

struct TempSpawns {
  std::vector<Ref<Object>> Items;
};

}  // namespace

void DespawnByKey(std::string_view key, Object& item, float time) {
  // The active flag is tested at the call, not when the delay ends.
  if (item.IsActiveSelf()) Pool::Named(key).Despawn(item, time);
}

Object& SpawnInstantiate(const Template& recipe, Vec3 position, const Quat& rotation, float duration) {
  Object& instance = Instantiate(recipe, Pose{position, rotation});
  if (duration > 0) instance.Destroy(duration);
  return instance;
}

std::vector<Ref<Object>>& PoolSpawnTempList() { return AppState<TempSpawns>().Items; }

void AddTemp(Object& item) { PoolSpawnTempList().emplace_back(item); }

void ClearTemp() {
  // The exchange empties the list before the loop, so an item that is added during a despawn waits
  // for the next ClearTemp.
  for (const Ref<Object>& item : std::exchange(PoolSpawnTempList(), {})) {
    if (item) Despawn(*item);
  }
}

}  // namespace wd::Varnok::PoolUtils
