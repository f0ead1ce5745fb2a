#pragma once

namespace wd {

/// Has the library pass each new contact point through us, for its surfaces' friction and a sound normal.
void InstallContactTuning();

}  // namespace wd
