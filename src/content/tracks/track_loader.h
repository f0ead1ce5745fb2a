#pragma once

#include "content/tracks/road_look.h"
#include "content/tracks/track_set.h"

namespace wd {

/// Makes the tracks and junctions of a list in a content file (see docs/content.md) below `parent`, in whose space
/// the file's positions lie. The tracks are connected, but have no meshes until Trackloom builds them.
TrackSet LoadTracks(const DataNode& list, Object& parent, const RoadLook& look = {});

}  // namespace wd
