/*
 * Starts analytics in steps: creation fills the remote settings with defaults and asks for a
 * dependency check, whose callback enables collection and subscribes to messages and tokens. The
 * flag and the settings sit in app state, so the static accessors need no instance.
 */
#include "services/reporting/telvane_execute.h"

#include "engine/core/log.h"
#include "framework/base/app_state.h"

namespace wd {
namespace {

struct AnalyticsState {
  bool IsInitialized = false;
  std::optional<RemoteData> Remote;
};

}  // namespace

bool TelvaneExecute::isTelvaneInitialized() { return AppState<AnalyticsState>().IsInitialized; }

std::optional<RemoteData>& TelvaneExecute::RemoteData() { return AppState<AnalyticsState>().Remote; }

void TelvaneExecute::OnCreated() {
  MonoBase::OnCreated();
  InitRemote();
  try {
    Analytics::Get().CheckAndFixDependencies({*this, &TelvaneExecute::OnDependenciesChecked});
  } catch (const std::exception&) {
    // The game plays as well without analytics.
  }
}

// Any status but Available ends the start here, and the flag is not set.
void TelvaneExecute::OnDependenciesChecked(DependencyStatus status) {
  dependencyStatus = status;
  if (status == DependencyStatus::Available) {
    InitializeTelvane();
  } else {
    Log::Error("Could not resolve all Telvane dependencies: {}", NameOf(status));
  }
}

void TelvaneExecute::InitializeTelvane() {
  try {
    Log::Info("Enabling data collection.");
    Analytics::Get().SetCollectionEnabled(true);
    Log::Info("Telvane Messaging Initialized");
    Analytics::Get().MessageReceived.Add(*this, &TelvaneExecute::OnMessageReceived);
    Analytics::Get().TokenReceived.Add(*this, &TelvaneExecute::OnTokenReceived);
    // Set last, so that an exception from a call above leaves it as it was.
    AppState<AnalyticsState>().IsInitialized = true;
  } catch (const std::exception&) {
    // The gated events stay off.
  }
}

}  // namespace wd
