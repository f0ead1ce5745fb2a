#pragma once

namespace wd {

/// Adds the object that runs ads, analytics, attribution and notifications, set up from "services.json". It is kept
/// across scenes, so that a launch counts once and the ad cap holds between levels; a second call adds nothing.
/// The providers must be installed, and the saved record loaded by the end of the scene's first frame.
void AddServices();

}  // namespace wd
