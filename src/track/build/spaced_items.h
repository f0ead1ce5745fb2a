#pragma once

#include "track/build/copy_params.h"

namespace wd::Trackloom {

/// Starts the template's rhythms at `meshZOffset`, lets those run on that were already going, and stops the others.
void ActivateTemplateSpacingGroups(const RacetrackMeshTemplate& meshTemplate, SpacingStates& states, float meshZOffset,
                                   float segmentLength);

void CreateMeshTemplateCopySpacedItems(Object& templateCopy, const RacetrackTemplateCopyParams& params,
                                       const Mat4& worldFromTrack);

}  // namespace wd::Trackloom
