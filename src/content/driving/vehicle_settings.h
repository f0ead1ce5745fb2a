#pragma once

namespace wd {

/// All that vehicles need of the content: their settings, the ground types, the input bindings and which of their
/// layers meet.
void RegisterVehicleSettings();

}  // namespace wd
