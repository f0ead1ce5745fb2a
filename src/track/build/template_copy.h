#pragma once

#include "track/build/mesh_manager.h"

namespace wd::Trackloom {

/// What all the copies of one build have in common.
struct CopyContext {
  RacetrackMeshInfoCache& MeshCache;
  bool GenerateSecondaryUVs = false;
  Mat4 WorldFromTrack;
  RacetrackMeshManager* Registry = nullptr;  // the scene's, when it has one
};

/// Turns a planned copy into objects below its curve.
Object& CreateMeshTemplateCopy(const RacetrackTemplateCopyParams& params, const CopyContext& context,
                               HashMethod hashMethod);
Object& CreateMeshTemplateCopy(const RacetrackTemplateCopyParams& params, const CopyContext& context, int paramHash,
                               int spacingGroupsHash);

/// Stands an object at the start of the copy.
void PlaceAtStart(const RacetrackTemplateCopyParams& params, Object& object);

}  // namespace wd::Trackloom
