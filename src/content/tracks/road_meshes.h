#pragma once

#include "content/tracks/road_profile.h"
#include "engine/geometry/mesh.h"
#include "engine/render/material.h"

namespace wd {

inline constexpr float RoadPieceLength = 8;

/// The grain of road surfaces, white so that vertex colours tint it. It repeats every `RoadPieceLength`.
const MaterialPtr& GrainMaterial();
/// A road's materials, by sub-mesh.
inline std::vector<MaterialPtr> RoadMaterials() { return {PlainMaterial(), GrainMaterial()}; }

MeshPtr MakeRoadMesh(const RoadProfile& profile, Color ends);
/// An open tube, so that no face stands across the road where two pieces meet.
MeshPtr MakeRoadCollisionMesh(const RoadProfile& profile);
/// An arrow that is painted on one piece of road.
MeshPtr MakeArrowMesh(Color paint);

}  // namespace wd
