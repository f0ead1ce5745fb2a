#pragma once

#include <memory>

#include "engine/geometry/mesh.h"
#include "engine/geometry/terrain_data.h"
#include "engine/scene/object.h"

namespace wd {

class CookedMesh;
class RigidBody;
struct Piece;

/// A shape that belongs to the nearest rigid body on or above its object, or stands still when there is none.
/// Its fields, and its object's layer, are read at the next step or query after its activation or a Refresh.
class Collider : public Component {
 public:
  bool IsTrigger = false;  // a zone: it reports what enters it and stops nothing
  float Friction = 0.6f;   // two surfaces take the mean
  float Bounciness = 0;

  RigidBody* Body() const;
  Bounds WorldBounds() const;
  void Refresh();

  void OnActivated() override { Refresh(); }
  void OnDeactivated() override;
  void OnMoved(const Object& origin) override;
  void OnReparented() override { Refresh(); }

 private:
  friend class Simulation;

  Transient<std::shared_ptr<Piece>> _piece;
};

class BoxCollider : public Collider {
 public:
  Vec3 Center;
  Vec3 Size{1};
};

class SphereCollider : public Collider {
 public:
  Vec3 Center;
  float Radius = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  Vec3 Center;
  float Radius = 0.5f;
  float Height = 2;   // tip to tip
  int Direction = 1;  // the local axis it lies along: 0 x, 1 y, 2 z
};

/// On a rigid body, or as a zone, it is always the mesh's convex hull.
class MeshCollider : public Collider {
 public:
  MeshPtr SharedMesh;
  bool Convex = false;
  bool FastCooking = false;                  // never looks for sharp edges, for meshes that change often
  std::shared_ptr<const CookedMesh> Cooked;  // its still shape made ahead, used while it fits `SharedMesh`
};

class TerrainCollider : public Collider {
 public:
  std::shared_ptr<TerrainData> Data;
};

}  // namespace wd
