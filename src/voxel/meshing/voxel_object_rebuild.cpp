#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "voxel/model/voxel_object.h"

namespace wd::Krumbel {
namespace {

template <class Builder, class... Options>
std::unique_ptr<GreedyBuilder> Started(const std::function<void(GreedyBuilder&)>& prepare, const VoxelData& grid,
                                       Options... options) {
  auto builder = std::make_unique<Builder>();
  prepare(*builder);
  builder->StartMeshDrawing(grid, options...);
  return builder;
}

MeshPtr TryTakeMesh(GreedyBuilder& builder, bool use32BitInt) {
  try {
    return builder.GetVoxelObject(use32BitInt);
  } catch (const std::exception& failure) {
    Log::Error("ERROR BUILDING MESH! \n{}", failure.what());
    return nullptr;
  }
}

}  // namespace

/// Several rebuilds may be under way: the first mesh, and one that damage started meanwhile. A mesh that finishes
/// after a newer one is dropped, and so is a rebuild whose job ForceJobDispose ended.
Routine VoxelObject::CreateVoxelMesh(bool forceSafe) {
  const int number = StartRebuild(forceSafe);
  // The first frame is waited for whatever the workers do, so that a run with the usual one frame is repeatable.
  for (int frame = 0; frame < loadingTime && (frame == 0 || IsUnderWay(number)); ++frame) co_await NextFrame();

  const std::optional<Rebuild> rebuild = TakeRebuild(number);
  if (!rebuild || number < _work.shownRebuild) co_return;
  const MeshPtr mesh = TryTakeMesh(*rebuild->builder, use32BitInt);
  _work.spare = rebuild->builder->TakeMemory();
  if (!mesh) co_return;  // the old mesh stays, and the waiting pieces wait for the next rebuild
  if (mesh->Vertices.empty()) co_return Vanish();
  _work.shownRebuild = number;
  ShowMesh(mesh, rebuild->builder->TakeCookedCollider());
  ShowPieces(rebuild->covered);
}

/// Culls the grid now, so that damage may go on changing it while the job runs.
int VoxelObject::StartRebuild(bool forceSafe) {
  const GenerationType type = forceSafe ? GenerationType::Safe : generationType;
  Rebuild& rebuild = _work.rebuilds.emplace_back(++_work.rebuildsStarted, nullptr, activateOnRecalculation);
  const auto prepare = [this](GreedyBuilder& builder) {
    builder.Recycle(SpareMemory());
    if (const std::optional<ColliderCooking> cooking = ColliderToCook()) builder.CookCollider(*cooking);
  };
  rebuild.builder = type == GenerationType::Normal ? Started<MeshBuilder>(prepare, data, scheduleParallel)
                    : type == GenerationType::Fast ? Started<MeshBuilderParallel>(prepare, data, scheduleParallel)
                                                   : Started<MeshBuilderSafe>(prepare, data);
  return rebuild.number;
}

/// A still mesh collider's shape is made with the mesh; a convex one, or one on a body, takes the hull instead.
std::optional<ColliderCooking> VoxelObject::ColliderToCook() const {
  const auto* collider = meshFiler->Owner().Get<MeshCollider>();
  if (!collider || collider->Convex || collider->Body()) return std::nullopt;
  return ColliderCooking{collider->Owner().WorldScale(), !collider->FastCooking};
}

/// The mesh that showed before the one that shows now is recycled once nothing draws or holds it any more.
MeshingMemory VoxelObject::SpareMemory() {
  MeshingMemory memory = std::exchange(_work.spare, {});
  if (_work.retired.use_count() == 1) memory.mesh = std::move(_work.retired);
  return memory;
}

/// Its job has been neither disposed nor finished.
bool VoxelObject::IsUnderWay(int rebuild) const {
  const auto found = std::ranges::find(_work.rebuilds, rebuild, &Rebuild::number);
  return found != _work.rebuilds.end() && !found->builder->IsCompleted();
}

std::optional<VoxelObject::Rebuild> VoxelObject::TakeRebuild(int number) {
  const auto found = std::ranges::find(_work.rebuilds, number, &Rebuild::number);
  if (found == _work.rebuilds.end()) return std::nullopt;
  Rebuild taken = std::move(*found);
  _work.rebuilds.erase(found);
  return taken;
}

void VoxelObject::ShowMesh(const MeshPtr& mesh, std::shared_ptr<const CookedMesh> cooked) {
  _work.retired = std::exchange(meshFiler->SharedMesh, mesh);
  if (auto* collider = meshFiler->Owner().Get<MeshCollider>()) {
    collider->SharedMesh = mesh;
    collider->Cooked = std::move(cooked);
    collider->Refresh();
  }
  if (debug) {
    Log::Info("Finished Building Mesh: verts {}, triangles {}, uvs {}, color {}", mesh->Vertices.size(),
              mesh->SubMeshes[0].size(), mesh->Uvs[0].size(), mesh->Colors.size());
  }
}

/// Debris that damage made after the rebuild started waits for the next one.
void VoxelObject::ShowPieces(const std::vector<Ref<Object>>& pieces) {
  for (const Ref<Object>& piece : pieces) {
    if (piece) piece->Root().SetActive(true);
  }
  std::erase_if(activateOnRecalculation, [](const Ref<Object>& piece) { return !piece || piece->IsActive(); });
}

void VoxelObject::ForceJobDispose() {
  for (Rebuild& rebuild : std::exchange(_work.rebuilds, {})) rebuild.builder->Dispose();
  if (const auto builder = _work.fragmentBuilder.lock()) builder->Dispose();
}

/// The grid has no solid cell left: damage that removes voxels sees it at once, and a rebuild sees it for every
/// other way of emptying the grid. No rebuild follows, so the pieces that wait for one show now.
void VoxelObject::Vanish() {
  ForceJobDispose();
  ShowPieces(std::exchange(activateOnRecalculation, {}));
  Owner().Destroy();
}

}  // namespace wd::Krumbel
