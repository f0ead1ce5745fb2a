#pragma once

#include <vector>

#include "framework/base/singleton_game.h"
#include "track/model/racetrack.h"

namespace wd {

/// On the root of each level: sets the water and the car in place, and builds the tracks.
class LevelGame : public Varnok::SingletonGame<LevelGame> {
 public:
  float WaterPosY = 0;
  Ref<Object> CarPosition;  // optional
  std::vector<Ref<Racetrack>> RaceTrackList;

  static void BuildTrack(Racetrack& track, bool generateSecondaryUVs);

  void OnStarted() override;

 private:
  Ref<Object> _water;
};

}  // namespace wd
