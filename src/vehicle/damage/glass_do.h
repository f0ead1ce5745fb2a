#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/sound/vehicle_sfx.h"

namespace wd::Vantor {

/// Glass that shatters when it dies.
class GlassDO : public DamageableObject {
 public:
  MaterialPtr BrokenGlassMaterial;      // without one, broken glass is not drawn
  Ref<ParticleSystem> ShardsParticles;  // on an object of its own
  int GlassMaterialIndex = 0;
  VehicleSFX::GlassShardsType SoundShardsType = VehicleSFX::GlassShardsType::None;

  void InitDamageObject() override;
  void RestoreObject() override;

 protected:
  void DoDeath() override;
  void ShowMaterial(const MaterialPtr& material);

  Ref<MeshRenderer> _renderer;
  MaterialPtr _defaultGlassMaterial;

 private:
  Ref<VehicleSFX> _vehicleSFX;
};

}  // namespace wd::Vantor
