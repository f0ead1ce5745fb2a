#pragma once

#include <deque>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/curve_table.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/dent_normals.h"
#include "vehicle/damage/detachable_object.h"

namespace wd::Vantor {

/// One hit, in world space.
struct DamageData {
  Vec3 DamagePoint;
  Vec3 DamageForce;  // about the speed of the impact, in m/s
  Vec3 SurfaceNormal;
  float MassFactor = 1;
  float DamageMultiplier = 1;
};

struct DamageSettings {
  float DamageFactor = 1;
  float MaxCollisionMagnitude = 50;
  float MaxImpulseMagnitude = 35;     // kN s
  float MaxDeformRadiusInMaxMag = 3;  // m
  float DeformMultiplier = 0.3f;
  Curve DamageDistanceCurve;  // falloff by (distance / radius)²
  int MaxContactPoints = 3;   // used of one report, and applied in one flush
  int MaxDamageQueueCount = 200;
  bool UseNoise = true;
  int NoiseSize = 10;
  bool CalculateNormals = true;
  bool MoveCarWhileRestoring = true;
  bool SmoothMeshRestore = true;
  Curve SmoothRestoreCurve{{{0, 0, -0.8f, -0.8f, 0, 0.8f}, {1, 1, -1.4f, -1.4f, 0.7f, -0.1f}}};
  float SmoothRestoreSpeed = 2;  // 1/s
};

/// On a vehicle's root: turns its contacts into dents, lost health and loose parts, and repairs them.
class VehicleDamageController : public Component, public DamageSettings {
 public:
  std::vector<Ref<MeshRenderer>> IgnoreDeformMeshes;
  std::vector<Ref<MeshCollider>> IgnoreDeformColliders;
  std::vector<Ref<Object>> IgnoreFindInChildsMeshesAndColliders;
  bool EnableLogAndGizmo = false;
  Event<const DamageData&> OnDamageAction;
  Event<int> RepairCarCallback;  // with the number of contact reports so far, which no repair resets

  void CopySettings(const DamageSettings& other) { DamageSettings::operator=(other); }
  Vec3 CenterPoint() const { return Owner().TransformPoint(_localCenterPoint); }
  /// The farthest that any vertex is from its place, in metres.
  float DeepestDent() const;
  int DetachedCount() const;

  void OnCollision(const Collision& collision, bool fromStay);
  void AddDamageToQueue(const DamageData& hit) { _damageQueue.push_back(hit); }
  /// Applies the oldest hits.
  void ChecDamageQueue();
  void RestoreCar();
  void ForceRestoreCar();

  void OnStarted() override;
  void OnPhysicsStep() override { ChecDamageQueue(); }
  void OnContactBegan(const Collision& collision) override { OnCollision(collision, false); }
  void OnContactStay(const Collision& collision) override { OnCollision(collision, true); }

 private:
  struct DamageMeshData {
    Ref<Object> Transform;
    Ref<wd::MeshCollider> MeshCollider;
    MeshPtr Mesh;
    std::vector<Vec3> InitialVerts;
    std::vector<Vec3> InitialNormals;
    bool Damaged = false;
    DentNormals Normals;
  };
  struct DamageableObjectData {
    Ref<Vantor::DamageableObject> DamageableObject;
    float Damage = 0;  // the largest of this flush

    void TrySetMaxDamage(float damage) { Damage = std::max(Damage, damage); }
    void ApplyDamage();
  };
  struct Impact;

  bool IsInIgnoredSubtree(const Object& object) const;
  void CollectMeshes();
  void CollectHulls();
  void AddMesh(Object& holder, MeshPtr mesh, MeshCollider* collider);
  Vec3 MeanVertex() const;

  float MassFactorOf(const Collision& collision) const;
  void DoSetDamage(const DamageData& hit);
  void Dent(DamageMeshData& data, const Impact& impact);
  void HurtParts(const Impact& impact);
  void ShiftParts(const Impact& impact);
  void LoosenParts(const Impact& impact);
  void FinalizeDamage();
  void Publish(DamageMeshData& data, bool withNormals);

  Pose RaisedPose() const;
  Routine SmoothRestore();
  Routine Lift();
  Routine MorphBack();
  void RestoreMeshes();
  void RestoreDamageables();
  void ReleaseBody();

  Ref<RigidBody> _rb;
  float _initialMass = 0;
  std::vector<DamageMeshData> _damageableMeshes;
  std::vector<Ref<DetachableObject>> _detachableObjects;
  std::vector<DamageableObjectData> _damageableObjects;
  std::vector<Ref<MoveableDO>> _moveObjects;
  Vec3 _localCenterPoint;
  CurveTable _falloff;  // of `DamageDistanceCurve`, read for every vertex within a hit's reach
  std::deque<DamageData> _damageQueue;
  int _numberCollide = 0;
  bool _isHoldingBody = false;  // made kinematic by a smooth repair
};

}  // namespace wd::Vantor
