#pragma once

#include "engine/core/bounds.h"

namespace wd {

class Solid;

/// Where the solid may meet anything in the next `seconds`: its swept box, grown by what another fast body could
/// cover meanwhile on its way toward it.
Bounds ReachOf(const Solid& solid, float seconds);

/// Into how many parts the next `seconds` must be split so that no point of the solid goes more than 0.1 m into
/// anything. Motion along a surface, or far from all, needs no splitting however fast it is.
int SubStepsFor(const Solid& solid, float seconds);

}  // namespace wd
