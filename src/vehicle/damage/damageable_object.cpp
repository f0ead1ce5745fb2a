/*
 * Tracks the health of a vehicle part and tells listeners of each change, and for movable parts
 * also the shift from their place. The health and position found at creation are what a restore
 * returns to.
 */
#include "vehicle/damage/damageable_object.h"

#include <numeric>

#include "engine/render/mesh_renderer.h"

namespace wd::Vantor {

void DamageableObject::OnCreated() {
  InitDamageObject();
  CalculateLocalCenterPoint();
}

Vec3 DamageableObject::CalculateLocalCenterPoint() {
  const auto* renderer = Owner().Get<MeshRenderer>();
  // The centre is worked out once; without a usable mesh it stays unset, so a later call tries
  // again.
  if (!_localCenterPoint && renderer && renderer->SharedMesh && !renderer->SharedMesh->Vertices.empty()) {
    const std::vector<Vec3>& vertices = renderer->SharedMesh->Vertices;
    _localCenterPoint = std::accumulate(vertices.begin(), vertices.end(), Vec3{}) / float(vertices.size());
  }
  return LocalCenterPoint();
}

void DamageableObject::InitDamageObject() {
  // A second call must not take a damaged part's health for its full health.
  if (_isInited) return;
  _initHealth = Health;
  _healthPercent = 1;
  _isInited = true;
}

void DamageableObject::SetDamage(float damage) {
  if (IsDead()) return;
  damage = GetClampedDamage(damage);
  Health -= damage;
  _healthPercent = InverseLerp(0, _initHealth, Health);
  OnChangeHealthAction(-damage);
}

void DamageableObject::Kill() {
  if (IsDead()) return;
  // The loss reported is the health still left, so this has to come before Health is set to 0.
  OnChangeHealthAction(-Health);
  _healthPercent = 0;
  Health = 0;
  OnDeathAction();
  DoDeath();
}

void DamageableObject::Death() {
  OnDeathAction();
  DoDeath();
}

void DamageableObject::RestoreObject() {
  if (!_isInited || Health == _initHealth) return;
  const float regained = _initHealth - Health;
  Health = _initHealth;
  _healthPercent = 1;
  OnChangeHealthAction(regained);
}

void MoveableDO::OnCreated() {
  DamageableObject::OnCreated();
  _initialPos = Owner().LocalPosition();
}

void MoveableDO::MoveObject(Vec3 damageVelocity) {
  // The limit holds for the whole shift and not for each push: at a MaxShift of 0.1, a part
  // already 0.08 out and pushed 0.05 further the same way stops at 0.1.
  Owner().SetLocalPosition(_initialPos + ClampLength(Owner().LocalPosition() + damageVelocity - _initialPos, MaxShift));
}

void MoveableDO::RestoreObject() {
  DamageableObject::RestoreObject();
  // This does not depend on the health, since MoveObject can shift a part that lost none.
  if (IsInited()) Owner().SetLocalPosition(_initialPos);
}

}  // namespace wd::Vantor
