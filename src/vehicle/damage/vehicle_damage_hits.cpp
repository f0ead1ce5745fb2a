/*
 * Applies queued hits to the vehicle. ChecDamageQueue takes the oldest few, and DoSetDamage turns
 * each that is strong enough into an Impact, which it passes to the meshes and then to the parts.
 * How much each takes depends on a falloff weight that ends at the radius. Dents and shifts are
 * made hit by hit, but normals, colliders and health damage wait for FinalizeDamage, so that they
 * are dealt with once for a whole flush.
 */
#include "vehicle/damage/vehicle_damage_controller.h"

namespace wd::Vantor {
namespace {

constexpr float MinStrength = 0.02f;  // of a hit that does more than graze

}  // namespace

struct VehicleDamageController::Impact {
  Vec3 Point;
  Vec3 Push;     // m, at the point itself
  float Damage;  // at the point itself
  float Share;   // of its collision
  float Radius;  // m
  const CurveTable& Falloff;

  /// Nothing beyond the radius.
  std::optional<float> WeightAt(Vec3 offset) const { return WeightAtSquare(LengthSquared(offset)); }
  // The curve is read by the squared ratio: 1 m from a hit of radius 2 m reads it at 0.25. A
  // radius of 0 gives no weight, and so no division by zero.
  std::optional<float> WeightAtSquare(float reach) const {
    return reach < Square(Radius) ? std::optional{Falloff.Evaluate(reach / Square(Radius))} : std::nullopt;
  }
  std::optional<float> WeightOn(const DamageableObject* part) const {
    if (!part || part->IsDead()) return std::nullopt;
    return WeightAt(part->Owner().TransformPoint(part->LocalCenterPoint()) - Point);
  }
};

void VehicleDamageController::ChecDamageQueue() {
  if (_damageQueue.empty()) return;
  for (int i = 0; i < MaxContactPoints && !_damageQueue.empty(); ++i) {
    const DamageData hit = _damageQueue.front();
    _damageQueue.pop_front();
    DoSetDamage(hit);
  }
  FinalizeDamage();
}

void VehicleDamageController::DoSetDamage(const DamageData& hit) {
  const Vec3 force = ClampLength(hit.DamageForce, MaxCollisionMagnitude);
  const Vec3 direction = Normalized(force);
  const float squareness = Clamp01(glm::dot(hit.SurfaceNormal, direction));
  // Runs from 0 to 0.6: a square hit aimed at the centre gives 1 * (1 + 1) * 0.3 = 0.6, one at
  // right angles to the centre's direction 0.3, and one aimed away from it 0.
  const float strength = squareness * (glm::dot(direction, Normalized(CenterPoint() - hit.DamagePoint)) + 1) * 0.3f;
  if (strength <= MinStrength) return;

  if (!_falloff.IsOf(DamageDistanceCurve)) _falloff = CurveTable(DamageDistanceCurve);
  // With the default settings and a MassFactor of 1, a force of 25 m/s reaches 3 * 25 / 50 = 1.5
  // m. A lighter body's factor lowers the damage and the reach, but not the push.
  const float power = glm::length(force) * DamageFactor * hit.MassFactor;
  const Impact impact{.Point = hit.DamagePoint,
                      .Push = force * (DamageFactor * strength * 0.01f * DeformMultiplier),
                      .Damage = power * strength,
                      .Share = hit.DamageMultiplier,
                      .Radius = MaxDeformRadiusInMaxMag * power / MaxCollisionMagnitude,
                      .Falloff = _falloff};
  for (DamageMeshData& data : _damageableMeshes) Dent(data, impact);
  HurtParts(impact);
  ShiftParts(impact);
  LoosenParts(impact);
  OnDamageAction(hit);
}

void VehicleDamageController::Dent(DamageMeshData& data, const Impact& impact) {
  if (!data.Transform) return;
  const Vec3 point = data.Transform->InverseTransformPoint(impact.Point);
  if (!data.Mesh->LocalBounds().Intersects(Bounds::Around(point, Vec3{impact.Radius}))) return;

  const Vec3 push = data.Transform->InverseTransformDirection(impact.Push);
  const auto scale = float(NoiseSize);
  std::vector<Vec3>& vertices = data.Mesh->Vertices;
  for (std::uint32_t i = 0; i < vertices.size(); ++i) {
    Vec3& vertex = vertices[i];
    // Most vertices of a mesh that the hit reaches lie beyond it, so they are turned away before any call.
    const float reach = LengthSquared(vertex - point);
    if (reach >= Square(impact.Radius)) continue;
    const auto weight = impact.WeightAtSquare(reach);
    // Within one hit, weight and noise depend on the vertex's position alone, so vertices that
    // share a place, as along a seam, move together and the surface does not split.
    const float crumple = UseNoise ? PerlinNoise(scale * vertex.x, scale * vertex.y) + 0.5f : 1;
    vertex += push * (*weight * crumple);
    // Refresh recounts normals only round the vertices reported here.
    data.Normals.Moved(i);
    data.Damaged = true;
  }
}

void VehicleDamageController::HurtParts(const Impact& impact) {
  for (DamageableObjectData& part : _damageableObjects) {
    const auto weight = impact.WeightOn(part.DamageableObject.Get());
    // Hits do not add up within a flush: damage of 4, 6 and 3 costs the part 6.
    if (weight) part.TrySetMaxDamage(impact.Damage * *weight * impact.Share);
  }
}

void VehicleDamageController::ShiftParts(const Impact& impact) {
  for (const auto& part : _moveObjects) {
    const auto weight = impact.WeightOn(part.Get());
    if (weight) part->MoveObject(part->Owner().InverseTransformDirection(impact.Push) * *weight);
  }
}

void VehicleDamageController::LoosenParts(const Impact& impact) {
  for (const auto& part : _detachableObjects) {
    if (!part) continue;
    const Vec3 point = part->Owner().InverseTransformPoint(impact.Point);
    for (const Vec3& checkPoint : part->DamageCheckPoints) {
      // Each check point within reach counts as a hit of its own, so with UseLoseHealth two of
      // them wear the part down twice.
      if (const auto weight = impact.WeightAt(checkPoint - point)) part->SetDamageForce(impact.Damage * *weight);
    }
  }
}

void VehicleDamageController::FinalizeDamage() {
  for (DamageMeshData& data : _damageableMeshes) {
    if (std::exchange(data.Damaged, false)) Publish(data, CalculateNormals);
  }
  for (DamageableObjectData& part : _damageableObjects) part.ApplyDamage();
}

void VehicleDamageController::Publish(DamageMeshData& data, bool withNormals) {
  if (withNormals) {
    data.Normals.Refresh(*data.Mesh);
  } else {
    data.Normals.Forget();
  }
  data.Mesh->MarkChanged();
  if (data.MeshCollider) data.MeshCollider->Refresh();
}

void VehicleDamageController::DamageableObjectData::ApplyDamage() {
  // Cleared before the call, so that the next flush starts from nothing even if the part is gone.
  const float damage = std::exchange(Damage, 0);
  if (damage > 0 && DamageableObject) DamageableObject->SetDamage(damage);
}

}  // namespace wd::Vantor
