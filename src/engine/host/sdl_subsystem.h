#pragma once

#include <SDL.h>

namespace wd {

/// Keeps parts of SDL running while it lives.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 parts) : _parts(SDL_InitSubSystem(parts) == 0 ? parts : 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  ~SdlSubsystem() { SDL_QuitSubSystem(_parts); }

  bool IsRunning() const { return _parts != 0; }

 private:
  Uint32 _parts;
};

}  // namespace wd
