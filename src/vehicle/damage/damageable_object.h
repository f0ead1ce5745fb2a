#pragma once

#include <optional>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace wd::Vantor {

/// A part of a vehicle with health, which hits near it take away.
class DamageableObject : public Component {
 public:
  float Health = 100;
  float MaxDamage = Infinity;         // in one go
  Event<float> OnChangeHealthAction;  // with the signed change
  Event<> OnDeathAction;

  bool IsInited() const { return _isInited; }
  bool IsDead() const { return Health <= 0; }
  float InitHealth() const { return _initHealth; }
  float HealthPercent() const { return _healthPercent; }  // 0 to 1
  /// The mean of its mesh's vertices; its origin without a mesh.
  Vec3 LocalCenterPoint() const { return _localCenterPoint.value_or(Vec3{}); }
  Vec3 CalculateLocalCenterPoint();
  float GetClampedDamage(float damage) const { return Clamp(damage, 0, MaxDamage); }

  virtual void InitDamageObject();
  /// Running out of health breaks nothing by itself: only Kill does, when the part it is mounted on comes loose.
  virtual void SetDamage(float damage);
  void Kill();
  /// Runs the death whatever the health.
  void Death();
  virtual void RestoreObject();

  void OnCreated() override;

 protected:
  virtual void DoDeath() {}

 private:
  bool _isInited = false;
  float _initHealth = 0;
  float _healthPercent = 1;
  std::optional<Vec3> _localCenterPoint;
};

/// A part that hits also push out of its place.
class MoveableDO : public DamageableObject {
 public:
  float MaxShift = Infinity;  // m from its place

  virtual void MoveObject(Vec3 damageVelocity);
  void RestoreObject() override;

  void OnCreated() override;

 protected:
  Vec3 _initialPos;
};

}  // namespace wd::Vantor
