#pragma once

#include "track/build/mesh_template.h"

// What the builder marks its objects with.
namespace wd {

class RacetrackTemplateCopy : public Component {
 public:
  Ref<RacetrackMeshTemplate> Template;
  int ParamHash = 0;
  int SpacingGroupsHash = 0;
};

/// On the first mesh of each continuous part. A collider on the same object tells a ray which curves it hit.
class RacetrackSurface : public Component {
 public:
  int StartCurveIndex = 0;
  int EndCurveIndex = 0;

  bool ContainsCurveIndex(int index) const { return StartCurveIndex <= index && index <= EndCurveIndex; }
};

class RacetrackSpacedCopy : public Component {
 public:
  int SpacingGroupIndex = 0;
};

}  // namespace wd
