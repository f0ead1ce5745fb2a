#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/geometry/mesh.h"
#include "track/path/hasher.h"

namespace wd {

/// A warped mesh, and the three things that give it its shape.
struct RacetrackMeshReferenceBase {
  using Key = std::tuple<const wd::Mesh*, int, int>;

  MeshPtr BaseMesh;
  int TemplateCopyHash = 0;
  int TransformHash = 0;
  MeshPtr Mesh;

  Key GetKey() const { return {BaseMesh.get(), TemplateCopyHash, TransformHash}; }
};

struct RacetrackMeshReferenceSaved : RacetrackMeshReferenceBase {};

/// References in order, with an index to the first one of each shape that has a mesh.
template <class Reference>
class MeshReferenceList {
 public:
  const std::vector<Reference>& Items() const { return _items; }

  void Add(Reference reference) {
    if (reference.Mesh) _byKey.try_emplace(reference.GetKey(), _items.size());
    _items.push_back(std::move(reference));
  }
  const Reference* Find(const RacetrackMeshReferenceBase::Key& key) const {
    const auto found = _byKey.find(key);
    return found == _byKey.end() ? nullptr : &_items[found->second];
  }
  std::vector<Reference> TakeAll() {
    _byKey.clear();
    return std::exchange(_items, {});
  }

 private:
  std::vector<Reference> _items;
  std::map<RacetrackMeshReferenceBase::Key, std::size_t> _byKey;
};

/// Warped meshes that a tool has stored, for use in any scene.
struct RacetrackSavedMeshes {
  std::string SaveFolder = "Assets/Meshes/Trackloom";
  int IndexGenerator = 0;
  wd::HashMethod HashMethod = wd::HashMethod::Simple;
  MeshReferenceList<RacetrackMeshReferenceSaved> Meshes;

  void Reset() { *this = {.HashMethod = wd::HashMethod::MD5}; }
  std::string GetNewAssetFilename();
};

}  // namespace wd
