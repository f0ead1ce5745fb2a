/*
 * Turns a hit on a voxel object into removed voxels, debris, sound and a new mesh.
 * OnVoxelCollision goes through AddDestruction to ComputeCollision, which drops weak hits and
 * starts CreateDestruction; that removes voxels in the way destructionType asks. Hits can overlap,
 * as their routines wait for frames while they share the grid, the _work state and the list of
 * pieces to activate. EndDestruction then sees to the rebuild.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "voxel/destruction/sound_manager.h"
#include "voxel/destruction/voxel_struct.h"
#include "voxel/model/model_child.h"
#include "voxel/model/voxel_object.h"

namespace wd::Krumbel {
namespace {

// Magenta, which the particles show when a hit was strong enough to remove voxels but found none
// within reach.
constexpr Color NothingRemoved{1, 0, 1, 1};
constexpr float ReachSlack = 1e-4f;  // a point is rounded on its way into the grid, and a reach of 0 must still hit
constexpr float ParticleSeconds = 1;
constexpr float QuietestHit = 0.1f, LoudestHit = 2;

/// Rounds down, and keeps a wild value within what any grid could use.
int ToCount(float value) {
  constexpr float Most = 1 << 26;
  // NaN fails the comparison and gives 0. The cap is a power of two that float holds exactly and
  // int can take, so the cast cannot overflow.
  return value > 0 ? int(std::min(value, Most)) : 0;
}

std::string ToText(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace

void VoxelObject::AddDestruction(float strength, Vec3 point, Vec3 normal, float overrideMax) {
  if (destructible) ComputeCollision(strength, point, normal, overrideMax);
}

void VoxelObject::OnVoxelCollision(const Collision& collision, float scale) {
  if (collision.Contacts.empty()) return;
  // One contact stands for the whole collision, however many there are, so a flat landing does not
  // count several times.
  const ContactPoint& contact = collision.Contacts.front();
  // Strength is speed times scale: 6 m/s at a scale of 1.5 hits with 9.
  AddDestruction(glm::length(collision.RelativeVelocity) * scale, contact.Point, contact.Normal);
}

void VoxelObject::ComputeCollision(float strength, Vec3 point, Vec3 normal, float overrideMax) {
  if (debug) {
    Log::Info("Destruction entering with strength: {}, point: {}, normal: {}, overrideMax: {}", strength, ToText(point),
              ToText(normal), overrideMax);
  }
  // Written as a negated "greater than" so that a NaN strength is turned away too.
  if (!(strength > destructionGS->minCollisionMag) || !meshFiler) return;
  // Only DefaultReach selects the configured distance. An override of 0 is a real reach and hits
  // just the voxel at the point.
  const float reach = overrideMax == DefaultReach ? destructionGS->maxVoxelDistance : overrideMax;
  StartRoutine(CreateDestruction({strength, point, normal, reach + ReachSlack}));
}

Routine VoxelObject::CreateDestruction(Hit hit) {
  // Raised before the first wait, so that hits arriving in later frames find this one counted.
  ++_work.destructionCount;
  PlayHitSound(hit);
  switch (destructionType) {
    case DestructionType::PassiveVoxelRemoval:
    case DestructionType::ActiveVoxelRemoval:
      co_await RemoveVoxels(hit);
      // With the grid used up there is no mesh to rebuild, so Vanish takes the place of
      // EndDestruction.
      if (!data.Exists()) co_return Vanish();
      break;
    case DestructionType::FragmentationRemoval:
      co_await CutClumps(hit);
      break;
    case DestructionType::PreCalculatedFragments:
      // The job ranks fragments on a worker, may wait for frames and limits their number; the
      // budget runs within this call and counts their voxels.
      if (destructionPFS->useJobFragmentation) {
        co_await ReleaseByJob(hit);
      } else {
        ReleaseByBudget(hit);
      }
      break;
  }
  co_await EndDestruction();
}

/// Hits that overlap share one rebuild: only the routine that ends last starts it, and only once the rebuild that
/// damage started before has ended, so that rebuilds never overtake each other.
Routine VoxelObject::EndDestruction() {
  if (destructionGS->physicsOnCollision) AddOwnBody();
  if (IsLastDamageRoutine()) {
    while (_work.recalculationI.IsRunning()) co_await NextFrame();
    _work.recalculationI = StartRoutine(CreateVoxelMesh(false));
  }
  // Lowered after the wait above, so a routine that waits for an earlier rebuild still counts as
  // damage under way.
  --_work.destructionCount;
}

void VoxelObject::PlayHitSound(const Hit& hit) const {
  if (destructionSS->collisionClip.empty()) return;
  const std::string& name = Random().Pick(destructionSS->collisionClip);
  // A strength of 5 over a scale of 10 plays at 0.5. The limits keep a faint hit audible and a
  // huge one at double volume.
  const float volume = Clamp(hit.relativeVel / destructionSS->soundVolumeScale, QuietestHit, LoudestHit);
  if (SoundManager::instance) SoundManager::instance->Play(name, "Game", true, hit.point, true, volume);
}

// The cost is what one removed unit takes from the hit: strength 10 times collisionStrength 2 at a
// cost of 4 allows 5 units, rounded down.
int VoxelObject::RemovalCount(const Hit& hit, float cost) const {
  return ToCount(hit.relativeVel * destructionGS->collisionStrength / cost);
}

Routine VoxelObject::RemoveVoxels(Hit hit) {
  const Vec3 localPoint = meshFiler->Owner().InverseTransformPoint(hit.point);
  const int removalCount = RemovalCount(hit);
  Color col = NothingRemoved;
  for (int index : data.GetNearestVoxels(localPoint, hit.Reach, removalCount)) {
    const FileVoxel voxel = data.Take(index);
    // The last voxel taken gives the particles their colour.
    col = Rgb(voxel.Color);
    if (destructionType == DestructionType::ActiveVoxelRemoval) AddDebrisCube(voxel, hit);
  }
  if (delayRecalculation) co_await NextFrame();
  // Asked again after the wait, during which another hit may have taken the remaining voxels.
  if (particle && removalCount > 0 && data.Exists()) ShowParticle(hit, col);
}

void VoxelObject::AddDebrisCube(const FileVoxel& voxel, const Hit& hit) {
  Object& cube = CreatePiece("Cube", voxel.Position);
  // The old mesh still shows this voxel until the delayed rebuild, so the cube is hidden and
  // queued; shown now, it would overlap it.
  if (delayRecalculation) {
    cube.SetActive(false);
    activateOnRecalculation.emplace_back(cube);
  }
  cube.Add<MeshRenderer>(CubeMesh(), material).Properties.Tint = material->Tint * Rgb(voxel.Color);
  cube.Add<BoxCollider>();
  auto& body = cube.Add<RigidBody>();
  body.Mass = CellMass();
  body.Interpolate = interpolation;
  Push(body, hit);
}

void VoxelObject::ShowParticle(const Hit& hit, Color color) const {
  Object& effect = Instantiate(particle, Pose{hit.point, FromToRotation(Axis::Up, hit.normal)});
  if (auto* system = effect.GetInChildren<ParticleSystem>()) system->Settings.StartColor = {{{0, color}}};
  effect.Destroy(ParticleSeconds);
}

Routine VoxelObject::CutClumps(Hit hit) {
  const Vec3 localPoint = meshFiler->Owner().InverseTransformPoint(hit.point);
  // A round costs its voxels plus one. With a count of 10 and clumps of 4, spent goes 0, 5, 10 and
  // two clumps are cut. The extra one also ends the loop when size is 0 and nothing is taken.
  for (int spent = 0, removalCount = RemovalCount(hit); spent < removalCount; ++spent) {
    const int size = relativeSize ? ToCount(std::nearbyint(hit.relativeVel * destructionFRS->relativeFragmentScale))
                                  : Random().Range(destructionFNRS->minFragmentSize, destructionFNRS->maxFragmentSize);
    const int start = data.GetNearestVoxel(localPoint, hit.Reach);
    if (start < 0) break;
    const std::vector<FileVoxel> clump = WalkClump(start, size);
    // The clump has already left the grid, so a hit that runs during this wait cannot take the
    // same voxels.
    if (delayRecalculation) co_await NextFrame();
    if (!clump.empty()) AddClump(clump, hit);
    spent += int(clump.size());
  }
}

// Takes voxels along a random walk from start. Each is removed before its neighbour is sought, so
// the walk cannot return to it; a dead end gives a clump smaller than size.
std::vector<FileVoxel> VoxelObject::WalkClump(int start, int size) {
  std::vector<FileVoxel> clump;
  for (int index = start; index >= 0 && std::ssize(clump) < size;) {
    clump.push_back(data.Take(index));
    if (std::ssize(clump) < size) index = data.GetRandomNeighboar(index);
  }
  return clump;
}

void VoxelObject::AddClump(const std::vector<FileVoxel>& clump, const Hit& hit) {
  Object& piece = CreatePiece(Owner().Name + " Fragment", GetMinV3(clump));
  piece.Add<VoxelStruct>().BuildObject(clump, material, delayRecalculation, isResetable ? this : nullptr);
  Push(AddBody(piece, CellMass() * float(clump.size())), hit);
  if (delayRecalculation) activateOnRecalculation.emplace_back(piece);
}

Object& VoxelObject::CreatePiece(std::string name, IVec3 cell) const {
  const Object& model = meshFiler->Owner();
  Object& piece = Object::Create(std::move(name));
  piece.Layer = Owner().Layer;
  // The model's transform places the cell, while the conjugate takes the GridToObject turn back
  // out of the rotation.
  piece.SetWorldPose({model.TransformPoint(Vec3{cell}), model.Rotation() * glm::conjugate(GridToObject)});
  piece.SetLocalScale(Vec3{objectScale});
  return piece;
}

void VoxelObject::Push(RigidBody& piece, const Hit& hit) const {
  // The impulse is the same for any piece, so at equal density one of 8 cells gains an eighth of a
  // single cell's speed.
  piece.AddForce(hit.normal * destructionGS->collisionForce, ForceMode::Impulse);
}

}  // namespace wd::Krumbel
