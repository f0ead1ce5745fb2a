/*
 * Looks up ground settings by type, and the ground component of an object by its identity.
 * AwakeSingleton builds the table from Configs, and the static lookups read it through the one
 * instance. Without an instance they log an error and return a blank config or null.
 */
#include "vehicle/ground/ground_detection.h"

#include "engine/core/log.h"
#include "vehicle/base/settings.h"

namespace wd::Vantor {

GroundConfigPtr GroundDetection::GetDefaultGroundConfig() {
  if (!Instance()) {
    Instantiate(B::ResourcesSettings().DefaultGroundDetection);
    Log::Info("GroundDetection has been created");
  }
  const GroundDetection* registry = InstanceOrComplain();
  return registry ? registry->_defaultGroundConfig : std::make_shared<GroundConfig>();
}

GroundConfigPtr GroundDetection::GetGroundConfig(GroundType type) {
  const GroundDetection* registry = InstanceOrComplain();
  if (!registry) return std::make_shared<GroundConfig>();
  const auto found = registry->_configsDict.find(type);
  return found == registry->_configsDict.end() ? registry->_defaultGroundConfig : found->second;
}

IGroundEntity* GroundDetection::GetGroundEntity(const Object& ground) {
  GroundDetection* registry = InstanceOrComplain();
  if (!registry) return nullptr;
  // A miss is stored as well, so an object without a ground component is searched only once.
  const auto [entry, isNew] = registry->_groundsDictionary.try_emplace(ground.Identity());
  if (isNew) entry->second = ground.Get<IGroundEntity>();
  return entry->second.Get();
}

void GroundDetection::AwakeSingleton() {
  _configsDict.clear();
  for (const GroundConfig& config : Configs) {
    // The first config listed for a type wins; later ones are logged and dropped.
    const bool isNew = _configsDict.emplace(config.GroundType, std::make_shared<GroundConfig>(config)).second;
    if (!isNew) Log::Error("Has duplicate type configs");
  }
  // Needs the filled table. If the default type is not listed, the lookup hands back the blank
  // config set at construction.
  _defaultGroundConfig = GetGroundConfig(DefaultGroundType);
}

GroundDetection* GroundDetection::InstanceOrComplain() {
  if (!Instance()) Log::Error("Scene without GroundDetection");
  return Instance();
}

}  // namespace wd::Vantor
