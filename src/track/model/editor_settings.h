/*
 * Holds the values that shape a track and steer its editing, and lets a component supply them
 * through one interface, so that a group can answer for the tracks under it.
 */
#pragma once

#include "engine/scene/object.h"
#include "track/path/bezier.h"

namespace wd {

enum class AlignStartOption { AllAxes, YAxis, No };

// Racetrack::GetEditorSettings fills the first nine members by position, so adding or moving one
// among them shifts the values after it.
struct EditorSettings {
  float SegmentLength = 0.25f;
  Racetrack1DInterpolationType BankAngleInterpolation = Racetrack1DInterpolationType::Bezier;
  Racetrack1DInterpolationType WideningInterpolation = Racetrack1DInterpolationType::Linear;
  bool RemoveInternalFaces = true;
  float RespawnHeight = 0.75f;
  float RespawnZOffset = 2;

  // For editing tools only.
  bool ShowManipulationHandles = true;
  bool ShowOnScreenButtons = true;
  bool AutoUpdate = true;
  bool MoveStartToOrigin = true;
  AlignStartOption AlignStart = AlignStartOption::AllAxes;
  bool CreateStartMarker = false;
  bool CreateEndMarker = true;
};

class IHasEditorSettings {
 public:
  virtual ~IHasEditorSettings() = default;
  virtual EditorSettings GetEditorSettings() const = 0;
};

/// Its settings take the place of those of every track on or below its object.
class RacetrackGroup : public Component, public IHasEditorSettings, public EditorSettings {
 public:
  EditorSettings GetEditorSettings() const override { return *this; }
  // Assigns through the base, so the component part stays as it is.
  void Reset() { static_cast<EditorSettings&>(*this) = {}; }
};

}  // namespace wd
