#pragma once

#include "track/model/racetrack.h"

namespace wd {

class RacetrackJunction;

/// A place where a track meets a junction. Its z axis points into the junction.
class RacetrackConnector : public Component {
 public:
  Ref<RacetrackMeshTemplate> MeshTemplate;  // what an editing tool lays on a new track from here

  /// Turns a connector's frame into that of a track that leaves it, and back.
  static Mat4 AboutTurn() { return Trs({}, {}, {-1, 1, -1}); }

  /// The first track that starts or ends here, or null.
  Racetrack* GetConnectedRacetrack() const;
  /// The junction on or above its object, or null.
  RacetrackJunction* Junction() const;
};

/// A piece of road that joins the connectors on and below its object.
class RacetrackJunction : public Component {
 public:
  std::vector<RacetrackConnector*> GetConnectors() const { return Owner().GetAllInChildren<RacetrackConnector>(); }
  /// Moves the junction so that the connector lies at the start or the end of the track.
  void AlignConnectorToRacetrack(const RacetrackConnector& connector, const Racetrack& track, bool start);
  /// Moves the junction so that the connector takes this world frame, but for its scale.
  void AlignConnector(const RacetrackConnector& connector, const Mat4& frame);
};

}  // namespace wd
