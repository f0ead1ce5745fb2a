/*
 * Tells components of changes in focus and pause, and only of real ones. The pause reasons
 * overlap: an app that is covered, then sent to the background, reports one pause and resumes once
 * both have ended.
 */
#include "engine/scene/application.h"

#include "engine/scene/world.h"

namespace wd {

void Application::SetInBackground(bool inBackground) { SetPauseReason(_isInBackground, inBackground); }

void Application::SetCovered(bool covered) { SetPauseReason(_isCovered, covered); }

void Application::SetFocused(bool focused) {
  if (std::exchange(_isFocused, focused) != focused) World::Get().Broadcast(&Component::OnAppFocused, focused);
}

void Application::SetPauseReason(bool& reason, bool holds) {
  const bool wasPaused = IsPaused();
  reason = holds;
  if (IsPaused() == wasPaused) return;
  const bool isPaused = IsPaused();
  if (PauseListener) PauseListener(isPaused);
  World::Get().Broadcast(&Component::OnAppPaused, isPaused);
}

}  // namespace wd
