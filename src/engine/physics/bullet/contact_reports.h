#pragma once

#include <functional>
#include <map>

#include "engine/physics/collision.h"

class btDispatcher;
class btPersistentManifold;

namespace wd {

class Solid;

/// Sums up the contacts of a step's sub-steps, and reports each pair of bodies once.
class ContactReports {
 public:
  using Filter = std::function<bool(const btPersistentManifold&)>;

  /// Those touching pairs that `counts` lets through, when it is given.
  void Gather(btDispatcher& dispatcher, const Filter& counts = {});
  void Deliver();

 private:
  struct WeighedPoint {
    ContactPoint Contact;
    float Impulse;
  };
  /// As the first of the two sees it.
  struct Pair {
    std::array<Ref<Collider>, 2> Colliders;
    std::array<Ref<RigidBody>, 2> Bodies;
    std::vector<WeighedPoint> Points;
    Vec3 Impulse;
    Vec3 RelativeVelocity;
    bool IsAsleep = false;

    void Add(const WeighedPoint& point);
    void Send(void (Component::*handler)(const Collision&)) const;
  };
  using Pairs = std::map<std::pair<long, long>, Pair>;

  void Gather(const btPersistentManifold& manifold);
  bool Listens(Solid& solid) const;

  Pairs _touching;
  Pairs _touchedBefore;
  long _steps = 0;  // delivered
};

}  // namespace wd
