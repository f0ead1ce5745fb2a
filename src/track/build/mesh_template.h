#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "track/path/segment.h"

namespace wd {

/// The root of an object tree that is copied end to end along a track. In template space z runs along the track.
/// Keep templates below an inactive object, where they are neither drawn nor hit.
class RacetrackMeshTemplate : public Component {
 public:
  bool AutoMinMaxZ = true;  // measures the extent from the first continuous mesh
  float MinZ = -1;
  float MaxZ = 1;
  RacetrackTransformType XZAxisTransform = RacetrackTransformType::Rotate;

  Mat4 GetTemplateFromSubtreeMatrix(const Object& subtree) const;

  /// The topmost `T` components of the tree, active or not.
  template <class T>
  std::vector<T*> FindSubtrees() const {
    return FindSubtrees<T>(Owner());
  }
  template <class T>
  static std::vector<T*> FindSubtrees(const Object& root) {
    if (T* own = root.Get<T>()) return {own};
    std::vector<T*> found;
    for (const Object* child : root.Children()) std::ranges::copy(FindSubtrees<T>(*child), std::back_inserter(found));
    return found;
  }
};

/// A part of a template whose meshes and mesh colliders are bent along the track.
class RacetrackContinuous : public Component {
 public:
  float InternalFaceZThreshold = 0.001f;  // faces this near an end of the template are its caps
};

/// The rhythm of the spaced items on and below its object.
class RacetrackSpacingGroup : public Component {
 public:
  int Index = 0;  // templates that share an index carry one rhythm on
  float SpacingBefore = 10;
  float SpacingAfter = 10;

  float Spacing() const { return SpacingBefore + SpacingAfter; }
  RacetrackSpacingGroup Clone() const { return *this; }
};

/// A part of a template that is placed whole, at the intervals of its spacing group.
class RacetrackSpaced : public Component {
 public:
  bool IsVertical = false;
  float MaxZAngle = 90;  // left out where the bank is greater
  float MaxXAngle = 90;  // or the pitch
  bool ApplyWidening = false;
};

}  // namespace wd
