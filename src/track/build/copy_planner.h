#pragma once

#include "track/build/copy_params.h"

namespace wd::Trackloom {

/// Lays the curves' templates end to end along the path.
std::vector<RacetrackTemplateCopyParams> GetTemplateCopyParams(const CurveList& curves, const RacetrackPath& path,
                                                               RacetrackMeshInfoCache& meshCache,
                                                               bool removeInternalFaces);

}  // namespace wd::Trackloom
