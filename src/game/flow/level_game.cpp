/*
 * Places the water by its tag, and throws before it touches the car or the tracks if there is
 * none. Without a CarPosition the car stays where it is. The tracks are rebuilt without secondary
 * UVs.
 */
#include "game/flow/level_game.h"

#include "game/flow/constants.h"
#include "game/modes/car_main.h"
#include "track/build/trackloom.h"

namespace wd {

void LevelGame::BuildTrack(Racetrack& track, bool generateSecondaryUVs) {
  Trackloom::Rebuild(track, generateSecondaryUVs);
}

void LevelGame::OnStarted() {
  _water = Scene::FindWithTag(Tags::Water);
  if (!_water) throw std::logic_error("the level has no object tagged \"Water\"");
  _water->SetPosition({0, WaterPosY, 0});
  if (CarPosition) CarMain::Instance().Owner().SetWorldPose(CarPosition->WorldPose());
  for (const auto& track : RaceTrackList) BuildTrack(*track, false);
}

}  // namespace wd
