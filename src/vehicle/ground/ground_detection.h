#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "vehicle/base/singleton.h"

namespace wd::Vantor {

enum class GroundType { Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert };

struct GroundConfig {
  std::string Caption;
  Vantor::GroundType GroundType = Vantor::GroundType::Default;
  Ref<ParticleSystem> IdleParticles;
  Ref<ParticleSystem> SlipParticles;
  bool TemperatureDependent = false;
  bool SpeedDependent = false;
  float WheelStiffness = 0;  // scales a tyre's grip
};

/// Never null.
using GroundConfigPtr = std::shared_ptr<const GroundConfig>;

/// On the object of a collider: tells the wheels what they roll on.
class IGroundEntity : public Component {
 public:
  virtual GroundConfigPtr GetGroundConfig(Vec3 position) const = 0;
};

/// The scene's registry of ground types.
class GroundDetection : public Singleton<GroundDetection> {
 public:
  GroundType DefaultGroundType = GroundType::Asphalt;
  std::vector<GroundConfig> Configs;

  /// Creates the registry from the settings' template when the scene has none.
  static GroundConfigPtr GetDefaultGroundConfig();
  /// The default one for a type that is not listed.
  static GroundConfigPtr GetGroundConfig(GroundType type);
  static IGroundEntity* GetGroundEntity(const Object& ground);

 protected:
  void AwakeSingleton() override;

 private:
  static GroundDetection* InstanceOrComplain();

  std::map<EntityId, Ref<IGroundEntity>> _groundsDictionary;
  std::map<GroundType, GroundConfigPtr> _configsDict;
  GroundConfigPtr _defaultGroundConfig = std::make_shared<GroundConfig>();
};

}  // namespace wd::Vantor
