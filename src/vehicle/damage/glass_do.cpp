/*
 * Shatters glass on death by showing a broken material, or by hiding the glass where there is
 * none, with shards and sound, and puts it back on repair. InitDamageObject records the renderer
 * and default material that DoDeath and RestoreObject work with.
 */
#include "vehicle/damage/glass_do.h"

#include "vehicle/drive/car_controller.h"

namespace wd::Vantor {

void GlassDO::InitDamageObject() {
  // A second run after a break would record the broken material as the default.
  if (IsInited()) return;
  DamageableObject::InitDamageObject();
  if (ShardsParticles) ShardsParticles->Owner().SetActive(false);
  if (auto* car = Owner().GetInParents<CarController>()) _vehicleSFX = car->VehicleSFX();
  _renderer = Owner().Get<MeshRenderer>();
  if (_renderer) _defaultGlassMaterial = _renderer->Materials.at(GlassMaterialIndex);
}

void GlassDO::DoDeath() {
  if (BrokenGlassMaterial) {
    ShowMaterial(BrokenGlassMaterial);
  } else if (_renderer) {
    _renderer->SetEnabled(false);
  }
  if (ShardsParticles) {
    ShardsParticles->Owner().SetActive(true);
    ShardsParticles->Play();
  }
  if (_vehicleSFX) _vehicleSFX->PlayGlassShards(SoundShardsType, Owner().TransformPoint(LocalCenterPoint()));
}

void GlassDO::RestoreObject() {
  DamageableObject::RestoreObject();
  // Undoes both ways of breaking, whichever was used.
  ShowMaterial(_defaultGlassMaterial);
  if (_renderer) _renderer->SetEnabled(true);
  if (ShardsParticles) ShardsParticles->Owner().SetActive(false);
}

void GlassDO::ShowMaterial(const MaterialPtr& material) {
  if (_renderer && material) _renderer->Materials.at(GlassMaterialIndex) = material;
}

}  // namespace wd::Vantor
