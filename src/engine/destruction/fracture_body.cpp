/*
 * Stands a structure up as one mesh with convex colliders, and on demolition swaps it for chunks
 * cut in advance. Creation builds both forms, the chunks inactive. Contacts record where, how fast
 * and by what the structure was hit, and Collapse reads that record one physics step after
 * Demolish. From then on the chunks come loose in order of their distance from the impact, while
 * those still standing keel over together.
 */
#include "engine/destruction/fracture_body.h"

#include "engine/core/time.h"
#include "engine/geometry/mesh_builder.h"

namespace wd {
namespace {

constexpr float BlastRadius = 5;     // m at which the blast has fallen to half
constexpr float Looseness = 0.94f;   // of a chunk's collider, so that neighbours do not start out pressed together
constexpr float HeaviestChunk = 90;  // kg
constexpr int LoosenedPerStep = 12;

}  // namespace

void FractureBody::OnCreated() {
  BuildWhole();
  BuildChunks();
}

// A count of 1 leaves each block as a single convex cell, so each can have a convex collider of
// its own while all share one drawn mesh. The mesh sits on a child, which lets Collapse hide it
// without switching off the owner.
void FractureBody::BuildWhole() {
  RandomStream random;
  MeshBuilder whole;
  for (const FractureBlock& block : Blocks) {
    for (const FractureCell& cell : Shatter(block, 1, random)) {
      whole.At(cell.Center).Append(*cell.Shape);
      auto& collider = Owner().Add<MeshCollider>();
      collider.SharedMesh = MeshBuilder().At(cell.Center).Append(*cell.Shape).Build();
      collider.Convex = true;
      _colliders.emplace_back(collider);
    }
  }
  _whole = Owner().AddChild("Whole");
  _whole->Add<MeshRenderer>(whole.Build("Structure"));
}

/// Cut ahead of time, and alike on every visit, so that the impact has nothing to work out.
void FractureBody::BuildChunks() {
  RandomStream random;
  _standing = Owner().AddChild("Standing");
  float volume = 0;
  for (const FractureBlock& block : Blocks) volume += block.Volume();
  for (const FractureBlock& block : Blocks) {
    // With 140 chunks, a block holding a quarter of the volume gets 35; one whose share rounds to
    // 0 still gets 1, or it would vanish on impact.
    const int count = std::max(1, int(std::lround(float(ChunkCount) * block.Volume() / volume)));
    for (const FractureCell& cell : Shatter(block, count, random)) {
      Object& piece = _standing->AddChild("Chunk", cell.Center);
      piece.Layer = ChunkLayer;
      piece.SetActive(false);
      piece.Add<MeshRenderer>(cell.Shape);
      _chunks.push_back({piece, cell.Volume});
    }
  }
}

void FractureBody::OnContactBegan(const Collision& collision) {
  // Later hits overwrite earlier ones until the fall begins; after that the point must stay put,
  // since Loosen measures from it.
  if (collision.Contacts.empty() || _hasBegunToFall) return;
  _impactPoint = collision.Contacts.front().Point;
  _impactVelocity = collision.RelativeVelocity;
  _striker = collision.OtherBody;
}

void FractureBody::Demolish() {
  if (!std::exchange(_isDemolished, true)) StartRoutine(Collapse());
}

Routine FractureBody::Collapse() {
  // Whoever calls Demolish may have heard of the contact before this component has.
  co_await WaitPhysicsStep();
  _hasBegunToFall = true;
  const Vec3 impact = _impactPoint.value_or(_whole->Require<MeshRenderer>().WorldBounds().Center());
  _impactPoint = impact;
  _whole->SetActive(false);
  for (const Ref<Collider>& collider : _colliders) collider->SetEnabled(false);
  // It has just been stopped dead by a wall that, as it turns out, gives way.
  if (_striker) _striker->Velocity = _impactVelocity * Breakthrough;

  for (Chunk& chunk : _chunks) {
    chunk.Piece->SetActive(true);
    // Chunks within 5 m go at once. At 22 m/s, one 27 m away waits (27 - 5) / 22 = 1 s.
    chunk.Delay = std::max(0.0f, glm::distance(chunk.Piece->Position(), impact) - BlastRadius) / CollapseSpeed;
  }
  // Nearest first also means shortest delay first, so the loop below can stop at the first chunk
  // that is not yet due.
  std::ranges::stable_sort(_chunks, {},
                           [&](const Chunk& chunk) { return glm::distance(chunk.Piece->Position(), impact); });

  auto next = _chunks.begin();
  for (float elapsed = 0; next != _chunks.end(); elapsed += Time::PhysicsStep) {
    KeelOver(elapsed);
    // The cap spreads the cost of new bodies over several steps: 140 chunks need at least 12. Due
    // chunks beyond it stay at the head of the queue.
    for (int i = 0; i < LoosenedPerStep && next != _chunks.end() && next->Delay <= elapsed; ++i)
      Loosen(*next++, elapsed);
    co_await WaitPhysicsStep();
  }
}

void FractureBody::KeelOver(float elapsed) {
  if (Topple == Vec3{}) return;
  // The angle under constant acceleration, a * t^2 / 2: 10 degrees/s2 gives 20 degrees after 2 s.
  _standing->SetLocalRotation(glm::angleAxis(glm::length(Topple) * DegToRad * Square(elapsed) / 2, Normalized(Topple)));
}

void FractureBody::Loosen(const Chunk& chunk, float elapsed) {
  Object& piece = *chunk.Piece;
  piece.SetParent(&Owner());
  const Mesh& shape = *piece.Require<MeshRenderer>().SharedMesh;
  auto& collider = piece.Add<MeshCollider>();
  // The shape has its centroid at the origin, so scaling shrinks it evenly about the chunk's
  // middle.
  collider.SharedMesh = MeshBuilder().At({}, {}, Vec3{Looseness}).Append(shape).Build();

  const Vec3 away = piece.Position() - *_impactPoint;
  // Is 1 at the impact, 1/2 at 5 m and 1/5 at 10 m.
  const float force = 1 / (1 + LengthSquared(away) / Square(BlastRadius));
  auto& body = piece.Add<RigidBody>();
  body.Mass = Clamp(chunk.Volume * Density, 2, HeaviestChunk);
  body.AngularDrag = 0.4f;
  body.Velocity =
      (Normalized(away + Axis::Up) * BlastSpeed + _impactVelocity * 0.8f) * force + Random().InsideUnitSphere() * 2.0f;
  body.AngularVelocity = Random().InsideUnitSphere() * Lerp(1.0f, 7.0f, force);
  // The rate of turn the keeling part has reached by now. Its cross product with the arm from the
  // owner's origin is the speed of this spot, so a chunk leaves with the motion it already had.
  const Vec3 spin = Owner().Rotation() * Topple * DegToRad * elapsed;
  body.Velocity += glm::cross(spin, piece.Position() - Owner().Position());
  body.AngularVelocity += spin;
  if (Dust) Dust->Emit(1, {.Position = piece.Position(), .Velocity = body.Velocity * 0.3f});
}

}  // namespace wd
