#pragma once

#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"
#include "voxel/destruction/fragment_builder.h"
#include "voxel/destruction/fragment_file.h"
#include "voxel/destruction/voxel_fragment.h"
#include "voxel/meshing/mesh_builders.h"
#include "voxel/model/voxel_settings.h"

namespace wd::Krumbel {

/// Builds the models of a .vox file when it starts, and breaks where it is hit. The object is destroyed with its
/// last voxel.
class VoxelObject : public Component, public VoxelSettings {
 public:
  static constexpr float DefaultReach = -1;  // stands for `maxVoxelDistance`

  bool buildObject = true;
  bool createCollider = true;
  bool buildEntire = true;  // each later model gets a sibling object; else only `buildModel` is built
  int buildModel = 0;
  bool scheduleParallel = false;

  const VoxelData& Data() const { return data; }
  /// Null until a model is built.
  MeshRenderer* MeshFiler() const { return meshFiler.Get(); }
  const std::vector<Ref<VoxelFragment>>& Fragments() const { return fragmentsT; }

  void BuildModel(const VoxModel& model, int modelIndex);
  void ResetModel(bool removeFragments);
  void ForceJobDispose();

  /// The point and the normal are in world space; pieces fly along the normal.
  void AddDestruction(float strength, Vec3 point, Vec3 normal, float overrideMax = DefaultReach);
  void OnVoxelCollision(const Collision& collision, float scale);
  void ComputeCollision(float strength, Vec3 point, Vec3 normal, float overrideMax);

  /// From the model's fragment file or, without one, by cutting spheres.
  void PrecalculateFragments(int modelIndex);
  void ProcessFragments(std::string_view text);
  void LoadFragments();

  void OnStarted() override;
  void OnAppQuit() override { ForceJobDispose(); }

 private:
  struct Hit {
    float relativeVel;
    Vec3 point, normal;
    float Reach;
  };

  /// A mesh rebuild under way. The object owns its builder, and with it the job's arrays, until the routine that
  /// started it takes the mesh, or ForceJobDispose ends the job.
  struct Rebuild {
    int number = 0;  // in the order of starting
    std::unique_ptr<GreedyBuilder> builder;
    std::vector<Ref<Object>> covered;  // the pieces that waited when it started, which show with its mesh
  };

  /// The bookkeeping of rebuilds and damage, which a reset starts afresh.
  struct Work {
    std::vector<Rebuild> rebuilds;  // under way
    int rebuildsStarted = 0;
    int shownRebuild = 0;                            // the number of the rebuild whose mesh shows
    RoutineHandle recalculationI;                    // the last rebuild that damage started
    int destructionCount = 0;                        // damage routines under way
    std::weak_ptr<FragmentBuilder> fragmentBuilder;  // it belongs to the hit that made it
    MeshingMemory spare;                             // for the next rebuild
    MeshPtr retired;                                 // the mesh that showed before the one that shows now
  };

  void DrawFile(const VoxFile& file);
  VoxelObject& AddSibling(int modelIndex);
  void FinishModel();
  void AddOwnBody();
  RigidBody& AddBody(Object& object, float mass) const;
  void RemoveFragments();

  Routine CreateVoxelMesh(bool forceSafe);
  int StartRebuild(bool forceSafe);
  MeshingMemory SpareMemory();
  std::optional<ColliderCooking> ColliderToCook() const;
  bool IsUnderWay(int rebuild) const;
  std::optional<Rebuild> TakeRebuild(int number);
  void ShowMesh(const MeshPtr& mesh, std::shared_ptr<const CookedMesh> cooked);
  void ShowPieces(const std::vector<Ref<Object>>& pieces);
  void Vanish();

  Routine CreateDestruction(Hit hit);
  void PlayHitSound(const Hit& hit) const;
  Routine RemoveVoxels(Hit hit);
  void AddDebrisCube(const FileVoxel& voxel, const Hit& hit);
  void ShowParticle(const Hit& hit, Color color) const;
  Routine CutClumps(Hit hit);
  std::vector<FileVoxel> WalkClump(int start, int size);
  void AddClump(const std::vector<FileVoxel>& clump, const Hit& hit);
  Routine EndDestruction();
  /// The damage routine that asks is the only one under way.
  bool IsLastDamageRoutine() const { return _work.destructionCount == 1; }
  int RemovalCount(const Hit& hit, float cost = 1) const;
  float CellMass() const { return totalMass / float(CellCount(data.Size())); }
  /// A loose object whose origin lies on the cell, turned like the model.
  Object& CreatePiece(std::string name, IVec3 cell) const;
  void Push(RigidBody& piece, const Hit& hit) const;

  void AddFragments(std::vector<FragmentCells> fragments);
  void AddFragment(FragmentCells cells);
  Routine ReleaseByJob(Hit hit);
  void ReleaseByBudget(const Hit& hit);
  void Release(VoxelFragment& fragment, const Hit& hit);

  Ref<MeshRenderer> meshFiler;
  Ref<Object> fragmentParent;
  VoxelData data;
  VoxelData dataCopy;
  bool activeRb = false;
  std::vector<Ref<Object>> activateOnRecalculation;
  std::vector<Ref<VoxelFragment>> fragmentsT;
  Transient<Work> _work;
};

}  // namespace wd::Krumbel
