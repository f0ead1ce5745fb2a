/*
 * Finds the track that a curve belongs to, or throws with a message that tells the two failures
 * apart.
 */
#include "track/model/racetrack_curve.h"

#include <fmt/format.h>

#include <stdexcept>

#include "track/model/racetrack.h"

namespace wd {

Racetrack& RacetrackCurve::Track() const {
  // Only the direct parent counts; a track further up is not found.
  const Object* parent = Owner().Parent();
  if (Racetrack* track = parent ? parent->Get<Racetrack>() : nullptr) return *track;
  throw std::logic_error(fmt::format("Curve ({}) parent {}", Owner().Name,
                                     parent ? "does not have a 'Racetrack' component."
                                            : "is not set. Parent should exist and have a 'Track' component."));
}

}  // namespace wd
