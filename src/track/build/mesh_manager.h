#pragma once

#include <set>

#include "track/build/copy_params.h"
#include "track/build/saved_meshes.h"

namespace wd {

struct RacetrackMeshReference : RacetrackMeshReferenceBase {
  int RefCount = 0;                                    // users at the last collection
  bool SelectForSave = false;                          // its shape is likely to come up in other scenes
  std::set<Ref<RacetrackMeshTemplate>> MeshTemplates;  // whose copies used it at the last collection
  std::string BaseMeshName;
};

/// With one of these in the scene, template copies of equal shape share their warped meshes.
class RacetrackMeshManager : public Component {
 public:
  /// The most used first, then by name.
  struct MeshReferenceSortComparer {
    bool operator()(const RacetrackMeshReference& a, const RacetrackMeshReference& b) const;
  };

  std::shared_ptr<RacetrackSavedMeshes> SavedMeshes;  // looked at first
  bool AreTemplatesUpToDate = false;

  /// That of the scene's registry, or MD5.
  static wd::HashMethod GetHashMethod();
  wd::HashMethod HashMethod() const { return SavedMeshes ? SavedMeshes->HashMethod : wd::HashMethod::MD5; }
  int CalcTransformHash(const Mat4& templateFromMesh) const;

  const std::vector<RacetrackMeshReference>& SceneMeshes() const { return _sceneMeshes.Items(); }
  const RacetrackMeshReferenceBase* GetMeshRef(const MeshPtr& baseMesh, int templateCopyHash, int transformHash) const;
  MeshPtr GetMesh(const MeshPtr& baseMesh, int templateCopyHash, const Mat4& templateFromMesh) const;
  void StoreMesh(const MeshPtr& baseMesh, int templateCopyHash, const Mat4& templateFromMesh, MeshPtr mesh,
                 const RacetrackTemplateCopyParams& params);
  /// Counts the users of each scene mesh, and drops the meshes that have none.
  void GarbageCollect();

 private:
  MeshReferenceList<RacetrackMeshReference> _sceneMeshes;
};

}  // namespace wd
