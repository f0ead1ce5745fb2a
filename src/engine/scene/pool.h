#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/listed.h"
#include "engine/scene/template.h"

namespace wd {

/// A named store of reusable objects, which live as its children.
class Pool : public Listed<Pool> {
 public:
  std::string Name;
  std::vector<Template> Items;

  /// Throws when no active pool has that name. Asks no search of the scene.
  static Pool& Named(std::string_view name);

  /// Reuses a despawned instance or makes one. Throws when `Items` has none of that name.
  Object& Spawn(std::string_view item, const Pose& pose);
  /// For a recipe that need not be in `Items`; its name tells its instances from others.
  Object& Spawn(const Template& recipe, const Pose& pose);
  /// Deactivates an instance for reuse, after `delay` seconds unless it was despawned in the meantime.
  void Despawn(Object& instance, float delay = 0);

 private:
  struct Instance {
    std::string Item;
    Ref<Object> Target;
    bool IsSpawned = true;
    int Uses = 0;  // tells a delayed despawn that its spawn is long over
  };

  Instance* FindSpawned(Ref<Object> target);

  std::vector<Instance> _instances;
};

}  // namespace wd
