#pragma once

#include <deque>
#include <map>

#include "engine/render/trail_renderer.h"
#include "vehicle/base/collision_rule.h"

namespace wd::Vantor {

/// Dust and skid marks from the wheels of any vehicle, and sparks where its body strikes something.
class VehicleVFX : public Component {
 public:
  using CollissionParticles = CollisionRule<Ref<ParticleSystem>>;

  float MinTimeBetweenCollisions = 0.1f;  // s
  Ref<ParticleSystem> DefaultCollisionParticles;
  std::vector<CollissionParticles> CollisionParticlesList;  // by the speed along the contact's normal
  Ref<TrailRenderer> TrailRef;                              // the pattern of skid marks, on an object of its own

  /// The mark that each wheel is drawing, or null.
  const std::map<Ref<Wheel>, Ref<TrailRenderer>>& ActiveTrails() const { return _activeTrails; }
  void UpdateTrail(Wheel& wheel, bool hasSlip);
  void ResetAllTrails();
  TrailRenderer& GetTrail(Vec3 position);
  /// Leaves the mark where it lies, to be used again once it has faded.
  void SetTrailAsFree(TrailRenderer& trail);

  void PlayCollisionParticles(VehicleController& vehicle, const Collision& collision);
  void CollisionStay(VehicleController& vehicle, const Collision& collision);
  ParticleSystem* GetParticlesForCollision(int layer, float collisionMagnitude) const;

  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 protected:
  VehicleController* Vehicle() const { return _vehicle.Get(); }
  void GiveUp();

 private:
  struct FadingTrail {
    Ref<TrailRenderer> Trail;
    double FadedAt = 0;  // s of game time
  };

  void SprayGround(const Wheel& wheel, bool hasSlip, float strength);
  void FreeFadedTrails();

  Ref<VehicleController> _vehicle;
  std::map<Ref<Wheel>, Ref<TrailRenderer>> _activeTrails;
  std::vector<FadingTrail> _fadingTrails;
  std::deque<Ref<TrailRenderer>> _freeTrails;
  Ref<Object> _parentForEffects;
  float _lastCollisionTime = -Infinity;
  RandomStream _random;  // its own, so that the frame rate never changes how a run plays out
};

}  // namespace wd::Vantor
