/*
 * Applies a terrain change and keeps the heights from before and after it, filed under the counter
 * values on either side. With the counter at 3, a change is filed as 3 to 4; rolling the counter
 * back to 3 then undoes it, and rolling it on to 4 redoes it.
 */
#include "track/terrain/terrain_modifier.h"

#include "engine/core/log.h"

namespace wd {

void RacetrackTerrainModifier::ModifyTerrain() {
  auto& terrain = Owner().Require<TerrainCollider>();
  auto [before, after] = TerrainRoutines::GetTerrainModifications(rootObject.Get(), terrain, granularity,
                                                                  racetrackWidth, elevation, smoothingPasses);
  TerrainRoutines::SetHeights(terrain, after);
  UndoStack.push_back({undoCounter, undoCounter + 1, std::move(before), std::move(after)});
  if (UndoStack.size() > MaxUndos) UndoStack.pop_front();
  // The counter values of undone changes would clash with those of new ones.
  RedoStack.clear();
  // Keeps `FollowUndoCounter` from taking this step for a redo.
  prevUndoCounter = ++undoCounter;
}

void RacetrackTerrainModifier::FollowUndoCounter() {
  if (std::exchange(prevUndoCounter, undoCounter) == undoCounter) return;
  auto& terrain = Owner().Require<TerrainCollider>();
  if (!UndoStack.empty() && UndoStack.back().counterBefore == undoCounter) {
    TerrainRoutines::SetHeights(terrain, UndoStack.back().heightsBefore);
    RedoStack.push_back(std::move(UndoStack.back()));
    UndoStack.pop_back();
  } else if (!RedoStack.empty() && RedoStack.back().counterAfter == undoCounter) {
    TerrainRoutines::SetHeights(terrain, RedoStack.back().heightsAfter);
    UndoStack.push_back(std::move(RedoStack.back()));
    RedoStack.pop_back();
  } else {
    Log::Info("Cannot undo/redo RacetrackTerrainModifier change. Undo/redo data may have been freed.");
  }
}

}  // namespace wd
