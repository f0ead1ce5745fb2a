#pragma once

#include <vector>

#include "engine/destruction/voronoi.h"
#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace wd {

/// A structure of convex blocks that stands as one solid until it is demolished, and then comes down in chunks. It
/// gives its object the mesh and the colliders itself, so the object hears of every contact.
class FractureBody : public Component {
 public:
  std::vector<FractureBlock> Blocks;  // in the object's space, unscaled
  int ChunkCount = 140;               // about; shared out by volume, and at least one for each block
  int ChunkLayer = 0;
  float Density = 12;         // kg/m3; far less than stone, so that a car ploughs on through
  float BlastSpeed = 14;      // m/s of the chunks at the point of impact
  float CollapseSpeed = 22;   // m/s at which the breaking spreads from there
  float Breakthrough = 0.6f;  // share of its speed that the body which hit it keeps
  Vec3 Topple;                // degrees/s2 about its own axes, by which the part that is still whole keels over
  Ref<ParticleSystem> Dust;   // puffs where each chunk comes loose

  /// Breaks from where it was last hit, or from its middle. A second call does nothing.
  void Demolish();

  void OnCreated() override;
  void OnContactBegan(const Collision& collision) override;

 private:
  struct Chunk {
    Ref<Object> Piece;
    float Volume = 0;
    float Delay = 0;  // s after the impact
  };

  void BuildWhole();
  void BuildChunks();
  Routine Collapse();
  void KeelOver(float elapsed);
  void Loosen(const Chunk& chunk, float elapsed);

  Ref<Object> _whole;
  Ref<Object> _standing;  // holds the chunks until they come loose
  std::vector<Ref<Collider>> _colliders;
  std::vector<Chunk> _chunks;
  std::optional<Vec3> _impactPoint;
  Vec3 _impactVelocity;
  Ref<RigidBody> _striker;
  bool _isDemolished = false;
  bool _hasBegunToFall = false;
};

}  // namespace wd
