#pragma once

namespace wd {

class Solid;

/// Into how many parts the next `seconds` must be split so that no point of the solid goes more than 0.1 m into
/// anything. Motion along a surface, or far from all, needs no splitting however fast it is.
int SubStepsFor(const Solid& solid, float seconds);

}  // namespace wd
