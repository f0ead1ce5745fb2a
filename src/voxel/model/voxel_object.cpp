/*
 * Builds the grid, mesh, collider and body of a model from a .vox file, and puts the model back
 * after damage. OnStarted reads the file, and DrawFile builds one chosen model here, or the first
 * one here and the later ones on siblings. BuildModel fills the grid, then FinishModel sets up the
 * physics and starts the mesh routine. ResetModel restores the grid from its copy and starts that
 * routine again.
 */
#include "voxel/model/voxel_object.h"

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/scene/scene.h"
#include "voxel/destruction/voxel_collider.h"
#include "voxel/destruction/voxel_struct.h"
#include "voxel/model/model_child.h"

namespace wd::Krumbel {

void VoxelObject::OnStarted() {
  // Cleared as it is read, so a second start builds nothing.
  if (!std::exchange(buildObject, false)) return;
  const std::optional<std::string> bytes = Assets::TryRead(path);
  if (!bytes) return Log::Warning("File with path {0} not found! \n Checked path: {0}", path);
  if (debug) Log::Info("Reading Model...");
  if (const auto file = VoxFile::Parse(*bytes)) DrawFile(*file);
}

void VoxelObject::DrawFile(const VoxFile& file) {
  const int count = int(file.Models.size());
  if (!buildEntire) {
    if (buildModel >= 0 && buildModel < count) BuildModel(file.Models[buildModel], buildModel);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (debug) Log::Info("Drawing Model {}...", i);
    (i == 0 ? *this : AddSibling(i)).BuildModel(file.Models[i], i);
  }
}

VoxelObject& VoxelObject::AddSibling(int modelIndex) {
  Object& object = Object::Create(fmt::format("{} {}", Owner().Name, modelIndex + 1), Owner().Parent());
  object.Layer = Owner().Layer;
  object.SetWorldPose(Owner().WorldPose());
  auto& sibling = object.Add<VoxelObject>();
  // Copies the settings alone, not the grid or the mesh child. `buildObject` is not among them and
  // starts out true, so it is cleared below, or the sibling would read the file again when it
  // starts.
  static_cast<VoxelSettings&>(sibling) = *this;
  sibling.buildObject = false;
  return sibling;
}

void VoxelObject::BuildModel(const VoxModel& model, int modelIndex) {
  if (!meshFiler) meshFiler = AddModelChild(Owner(), modelIndex, {-0.5f, 0.5f, 0.5f}, material);
  Owner().SetLocalScale(Vec3{objectScale});
  activateOnRecalculation.clear();
  if (debug) Log::Info("Read Model Dimensions: {}/{}/{}", model.Size.x, model.Size.y, model.Size.z);
  // A voxel outside the model throws here, before the old grid is replaced.
  data = VoxToVoxelData::GenerateVoxelData(model);
  if (isResetable) dataCopy = data;
  if (destructible && destructionType == DestructionType::PreCalculatedFragments) PrecalculateFragments(modelIndex);
  FinishModel();
}

void VoxelObject::FinishModel() {
  if (debug) Log::Info("Creating Mesh...");
  Object& model = meshFiler->Owner();
  if (createCollider || startWithPhysics) {
    auto& collider = model.GetOrAdd<MeshCollider>();
    collider.FastCooking = true;
    collider.Convex = useConvexCollider;
  }
  if (addVoxelCollider) model.GetOrAdd<VoxelCollider>().collisionScale = collisionScale;
  // After the collider, since AddOwnBody makes that convex whatever `useConvexCollider` says.
  if (startWithPhysics) AddOwnBody();
  StartRoutine(CreateVoxelMesh(true));
}

void VoxelObject::AddOwnBody() {
  if (std::exchange(activeRb, true)) return;
  if (auto* collider = meshFiler->Owner().Get<MeshCollider>()) collider->Convex = true;
  RigidBody& body = AddBody(meshFiler->Owner(), totalMass);
  body.FreezePosition = constraints.FreezePosition;
  body.FreezeRotation = constraints.FreezeRotation;
  body.ContinuousCollision = collisionMode == CollisionMode::Continuous;
}

RigidBody& VoxelObject::AddBody(Object& object, float mass) const {
  auto& body = object.Add<RigidBody>();
  body.Mass = mass;
  body.Drag = drag;
  body.AngularDrag = angularDrag;
  body.Interpolate = interpolation;
  return body;
}

void VoxelObject::ResetModel(bool removeFragments) {
  if (!isResetable) {
    return Log::Warning(
        "You can not reset a Voxel Object that is not set to be resetable. Make sure to check the resetable bool!");
  }
  // The copy is empty until a resetable model has been built, and then there is nothing to go back
  // to.
  if (!dataCopy.Exists()) return;
  // The job ends before its builder goes with the old `_work`, and the routines stop before they
  // could count in the new one.
  ForceJobDispose();
  StopAllRoutines();
  _work = Work{};
  data = dataCopy;
  if (removeFragments) RemoveFragments();
  StartRoutine(CreateVoxelMesh(false));
}

void VoxelObject::RemoveFragments() {
  // Prepared fragments go back under their parent and are reset, while clumps are destroyed. The
  // two voxel removal types leave everything as it is.
  if (destructionType == DestructionType::PreCalculatedFragments) {
    for (const auto& fragment : fragmentsT) {
      if (!fragment || !fragment->Owner().IsActive()) continue;
      fragment->Owner().SetParent(fragmentParent.Get());
      fragment->ResetFrag();
    }
  } else if (destructionType == DestructionType::FragmentationRemoval) {
    for (Object* root : Scene::Roots()) {  // also the clumps that are still hidden
      const auto* clump = root->Get<VoxelStruct>();
      if (clump && clump->voxOrigin.Get() == this) root->Destroy();
    }
  }
}

}  // namespace wd::Krumbel
