#pragma once

#include "content/tracks/road_look.h"
#include "track/model/connector.h"

namespace wd {

/// A fork for roads of one width. Its connectors are the children "stem", at its origin, and "left" and "right",
/// which lie ahead and turn a little away from each other. Driven the other way, it merges two roads.
RacetrackJunction& AddJunctionPiece(Object& parent, std::string name, float width, const RoadLook& look);

}  // namespace wd
