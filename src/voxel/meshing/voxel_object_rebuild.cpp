#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "voxel/model/voxel_object.h"

namespace wd::Krumbel {
namespace {

template <class Builder, class... Options>
std::shared_ptr<GreedyBuilder> Started(const VoxelData& grid, Options... options) {
  auto builder = std::make_shared<Builder>();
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

Routine VoxelObject::CreateVoxelMesh(bool forceSafe) {
  const int rebuild = ++_rebuildsStarted;
  const std::vector<Ref<Object>> covered = activateOnRecalculation;  // later debris still shows in this mesh
  const std::shared_ptr<GreedyBuilder> builder = StartBuilder(forceSafe);

  // The first frame is waited for whatever the workers do, so that a run with the usual one frame is repeatable.
  for (int i = 0; i < loadingTime && (i == 0 || !builder->IsCompleted()); ++i) co_await NextFrame();

  const auto isOwnOrGone = [&](const auto& other) { return other.expired() || other.lock() == builder; };
  const bool wasDisposed = std::ranges::none_of(_work.Builders, [&](const auto& b) { return b.lock() == builder; });
  std::erase_if(_work.Builders, isOwnOrGone);
  if (wasDisposed || rebuild < _rebuildShown) co_return;

  const MeshPtr mesh = TryTakeMesh(*builder, use32BitInt);
  if (!mesh) co_return;
  if (mesh->Vertices.empty()) co_return Vanish();
  _rebuildShown = rebuild;
  ShowMesh(mesh);
  for (const Ref<Object>& piece : covered) {
    if (piece) piece->Root().SetActive(true);
  }
  std::erase_if(activateOnRecalculation, [](const Ref<Object>& piece) { return !piece || piece->IsActive(); });
}

std::shared_ptr<GreedyBuilder> VoxelObject::StartBuilder(bool forceSafe) {
  const GenerationType type = forceSafe ? GenerationType::Safe : generationType;
  const auto builder = type == GenerationType::Normal ? Started<MeshBuilder>(data, scheduleParallel)
                       : type == GenerationType::Fast ? Started<MeshBuilderParallel>(data, scheduleParallel)
                                                      : Started<MeshBuilderSafe>(data);
  _work.Builders.push_back(builder);
  return builder;
}

void VoxelObject::ShowMesh(const MeshPtr& mesh) {
  meshFiler->SharedMesh = mesh;
  if (auto* collider = meshFiler->Owner().Get<MeshCollider>()) {
    collider->SharedMesh = mesh;
    collider->Refresh();
  }
  if (debug) {
    Log::Info("Finished Building Mesh: verts {}, triangles {}, uvs {}, color {}", mesh->Vertices.size(),
              mesh->SubMeshes[0].size(), mesh->Uvs[0].size(), mesh->Colors.size());
  }
}

void VoxelObject::ForceJobDispose() {
  for (const auto& entry : std::exchange(_work.Builders, {})) {
    if (const auto builder = entry.lock()) builder->Dispose();
  }
  if (const auto builder = _work.fragmentBuilder.lock()) builder->Dispose();
}

/// No rebuild follows, so the debris that waits for one is shown now.
void VoxelObject::Vanish() {
  ForceJobDispose();
  for (const Ref<Object>& piece : std::exchange(activateOnRecalculation, {})) {
    if (piece) piece->Root().SetActive(true);
  }
  Owner().Destroy();
}

}  // namespace wd::Krumbel
