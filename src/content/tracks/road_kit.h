#pragma once

#include <map>

#include "content/tracks/road_profile.h"
#include "track/build/mesh_template.h"

namespace wd {

/// A style of road and what stands along it.
struct RoadDesign {
  RoadStyle Style = RoadStyle::Open;
  bool Pillars = true;
  bool Lamps = false;
  bool Flags = false;
  bool Arrows = false;
  int Chevrons = 0;  // the way that they point: 1 right, -1 left

  auto operator<=>(const RoadDesign&) const = default;
};

/// Makes the mesh templates of one level as they are asked for, and keeps them out of sight below `parent`.
class RoadKit {
 public:
  RoadKit(Object& parent, RoadLook look);

  RacetrackMeshTemplate& TemplateFor(const RoadDesign& design);

 private:
  void AddRoad(Object& root, const RoadProfile& profile) const;
  void AddDecorations(Object& root, const RoadDesign& design, Vec2 mount) const;

  Ref<Object> _shelf;
  RoadLook _look;
  std::map<RoadDesign, Ref<RacetrackMeshTemplate>> _templates;
};

}  // namespace wd
