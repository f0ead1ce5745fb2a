#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace wd {

enum class RacetrackUVGenerationSide {
  Top,
  Bottom,
  TopAndBottom,
  Left,
  Right,
  LeftAndRight,
  Front,
  Back,
  FrontAndBack
};
enum class RacetrackTexCoordSource { TrackX, TrackZ, WorldX, WorldZ, TrackY, WorldY };

/// Gives new UVs to chosen faces of its object's mesh as it is warped, so that textures do not stretch with it.
class RacetrackUVGenerator : public Component {
 public:
  std::vector<MaterialPtr> Materials;  // the sub-meshes to treat
  RacetrackUVGenerationSide Side = RacetrackUVGenerationSide::Top;
  float MaxAngle = 30;  // between a face's normal and the side's axis
  Vec2 Scale{1};        // metres for each repeat
  Vec2 Offset;
  float Rotation = 0;
  RacetrackTexCoordSource USource = RacetrackTexCoordSource::TrackX;
  RacetrackTexCoordSource VSource = RacetrackTexCoordSource::TrackZ;

  std::vector<int> SubMeshIndices() const;
  /// `normal` is in template space.
  bool Selects(Vec3 normal) const;
  /// `onTrack` is the vertex across, above and along the track; `warped` is where that lies in track space.
  Vec2 Generate(Vec3 onTrack, Vec3 warped) const;
};

}  // namespace wd
