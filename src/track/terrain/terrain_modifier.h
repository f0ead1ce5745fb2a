#pragma once

#include <deque>

#include "track/terrain/terrain_routines.h"

namespace wd {

/// Shapes the terrain on its object to the tracks, with undo. For tools: it does nothing by itself in play.
class RacetrackTerrainModifier : public Component {
 public:
  struct RacetrackTerrainUndoEntry {
    int counterBefore = 0;
    int counterAfter = 0;
    TerrainRoutines::HeightGrid heightsBefore;
    TerrainRoutines::HeightGrid heightsAfter;
  };

  static constexpr int MaxUndos = 10;

  Ref<Object> rootObject;  // when set, only what is below it takes part
  float granularity = 0.1f;
  float elevation = 0.1f;  // of the road above the ground
  float racetrackWidth = 16;
  int smoothingPasses = 20;
  int undoCounter = 0;                              // a tool's undo rolls it back, and its redo forward
  int prevUndoCounter = 0;                          // the last one acted on
  std::deque<RacetrackTerrainUndoEntry> UndoStack;  // oldest first
  std::vector<RacetrackTerrainUndoEntry> RedoStack;

  void ModifyTerrain();
  /// Undoes or redoes one change when `undoCounter` has been rolled.
  void FollowUndoCounter();

  void OnCreated() override { prevUndoCounter = undoCounter; }
};

}  // namespace wd
