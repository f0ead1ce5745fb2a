/*
 * Readies a vehicle for damage and turns contact reports into queued hits. OnStarted gathers the
 * meshes, hulls and parts that can be hurt and keeps the meshes' initial shapes, from which the
 * centre point is derived. OnCollision then filters each report, picks impact speed or impulse as
 * its force, and queues one hit for each contact it uses. New contacts start a flush at once,
 * while lasting ones wait for a later one.
 */
#include "vehicle/damage/vehicle_damage_controller.h"

#include "engine/core/log.h"
#include "vehicle/base/extensions.h"

namespace wd::Vantor {
namespace {

constexpr float ImpulseScale = 0.001f;  // brings N s to about the size of an impact speed
constexpr float LightMassRatio = 0.1f;  // bodies lighter than this share of the vehicle hurt it less

template <class T>
bool Lists(const std::vector<Ref<T>>& list, T* item) {
  return std::ranges::find(list, Ref<T>{item}) != list.end();
}

}  // namespace

void VehicleDamageController::OnStarted() {
  _rb = Owner().Require<RigidBody>();
  _initialMass = _rb->Mass;
  CollectMeshes();
  // After the meshes, because a collider already paired with one is left out here.
  CollectHulls();
  _detachableObjects = ToRefs(Owner().GetAllInChildren<DetachableObject>());
  _moveObjects = ToRefs(Owner().GetAllInChildren<MoveableDO>(Inactive::Include));
  for (DamageableObject* part : Owner().GetAllInChildren<DamageableObject>()) _damageableObjects.push_back({part});
  _localCenterPoint = MeanVertex();
  _falloff = CurveTable(DamageDistanceCurve);
}

bool VehicleDamageController::IsInIgnoredSubtree(const Object& object) const {
  return std::ranges::any_of(IgnoreFindInChildsMeshesAndColliders, [&](const Ref<Object>& ignored) {
    return ignored && TransformExtensions::CheckParent(object, *ignored);
  });
}

void VehicleDamageController::CollectMeshes() {
  for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) {
    Object& holder = renderer->Owner();
    if (!renderer->SharedMesh || Lists(IgnoreDeformMeshes, renderer) || IsInIgnoredSubtree(holder)) continue;
    auto* collider = holder.Get<MeshCollider>();
    AddMesh(holder, renderer->OwnMesh(), Lists(IgnoreDeformColliders, collider) ? nullptr : collider);
  }
  if (_damageableMeshes.empty()) {
    Log::Error("DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)");
  }
}

void VehicleDamageController::CollectHulls() {
  for (MeshCollider* collider : Owner().GetAllInChildren<MeshCollider>()) {
    const bool isKnown = std::ranges::any_of(
        _damageableMeshes, [&](const DamageMeshData& data) { return data.MeshCollider.Get() == collider; });
    const bool isIgnored = Lists(IgnoreDeformColliders, collider) || IsInIgnoredSubtree(collider->Owner());
    if (collider->SharedMesh && !isKnown && !isIgnored) {
      // Dents go into a clone, so other users of the shared hull keep their shape.
      AddMesh(collider->Owner(), Clone(*collider->SharedMesh), collider);
    }
  }
}

void VehicleDamageController::AddMesh(Object& holder, MeshPtr mesh, MeshCollider* collider) {
  if (collider) {
    collider->SharedMesh = mesh;
    collider->Refresh();
  }
  // The copies of vertices and normals are the shape that repairs return to, so the mesh has to be
  // undented here.
  _damageableMeshes.push_back({holder, collider, mesh, mesh->Vertices, mesh->Normals, false, DentNormals(*mesh)});
}

// Each vertex counts alike, so dense meshes pull the centre: 300 vertices about x = 0 and 100
// about x = 4 give 1, not 2.
Vec3 VehicleDamageController::MeanVertex() const {
  Vec3 sum;
  std::size_t count = 0;
  for (const DamageMeshData& data : _damageableMeshes) {
    const Mat4 toVehicle = Owner().WorldToLocal() * data.Transform->LocalToWorld();
    for (const Vec3& vertex : data.InitialVerts) sum += MultiplyPoint(toVehicle, vertex);
    count += data.InitialVerts.size();
  }
  return count == 0 ? Vec3{} : sum / float(count);
}

float VehicleDamageController::DeepestDent() const {
  float deepest = 0;
  for (const DamageMeshData& data : _damageableMeshes) {
    for (std::size_t i = 0; i < data.InitialVerts.size(); ++i) {
      deepest = std::max(deepest, LengthSquared(data.Mesh->Vertices[i] - data.InitialVerts[i]));
    }
  }
  return std::sqrt(deepest);
}

int VehicleDamageController::DetachedCount() const {
  return int(std::ranges::count_if(_detachableObjects, [](const auto& part) { return part && part->IsDetached(); }));
}

void VehicleDamageController::OnCollision(const Collision& collision, bool fromStay) {
  // With the limit at 200, a report that finds 200 hits waiting still adds up to MaxContactPoints
  // more; the next is dropped and not even counted.
  if (int(_damageQueue.size()) > MaxDamageQueueCount) return;
  RepairCarCallback(++_numberCollide);

  const Vec3 impulse = ClampLength(collision.Impulse * ImpulseScale, MaxImpulseMagnitude);
  // A lasting contact can have little speed yet a great impulse: 12000 N s scales to 12 and
  // outweighs a speed of 3. A new contact goes by speed alone.
  const float impulseSize = fromStay ? glm::length(impulse) : 0;
  const float speed = glm::length(collision.RelativeVelocity);
  if (std::max(speed, impulseSize) * DamageFactor <= 1) return;

  const bool isCrushed = impulseSize > speed;
  const int count = std::min(int(collision.Contacts.size()), MaxContactPoints);
  for (int i = 0; i < count; ++i) {
    const ContactPoint& contact = collision.Contacts[i];
    const Vec3 force = isCrushed ? impulse : collision.RelativeVelocity;
    const Vec3 normal = isCrushed ? Normalized(impulse) : contact.Normal;
    // A lasting force that points away from the centre is turned round, and the normal with it, so
    // that their dot product, on which the hit's strength rests, is kept.
    const float inward = fromStay && glm::dot(force, contact.Point - CenterPoint()) > 0 ? -1 : 1;
    AddDamageToQueue({contact.Point, force * inward, normal * inward, MassFactorOf(collision), 1 / float(count)});
  }
  if (EnableLogAndGizmo) Log::Info("{} {}", isCrushed ? "impuls" : "relativeVelocity", isCrushed ? impulseSize : speed);
  if (!fromStay) ChecDamageQueue();
}

// Against a vehicle of 1000 kg, a body of 40 kg gives a ratio of 0.04 and a factor of 0.2, while
// one of 200 kg counts in full, as does a kinematic one or none.
float VehicleDamageController::MassFactorOf(const Collision& collision) const {
  if (!collision.OtherBody || collision.OtherBody->IsKinematic) return 1;
  const float ratio = Clamp01(collision.OtherBody->Mass / _rb->Mass);
  return ratio <= LightMassRatio ? std::sqrt(ratio) : 1;
}

}  // namespace wd::Vantor
