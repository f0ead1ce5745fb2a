#include "services/ads/ads_capping.h"

#include "framework/base/app_state.h"
#include "services/reporting/telvane_execute.h"

namespace wd {
namespace {

struct Cap {
  bool IsOpen = false;
};

}  // namespace

bool AdsCapping::IsCanShowInter() { return AppState<Cap>().IsOpen; }

void AdsCapping::OnStarted() {
  AppState<Cap>().IsOpen = true;
  if (IsRemote) TelvaneExecute::Instance().OnTimeCappingInter.Add(*this, [this](int seconds) { Time = seconds; });
}

void AdsCapping::Capping() {
  if (IsIgnore) return;
  AppState<Cap>().IsOpen = false;
  StartRoutine(CappingRoutine());
}

void AdsCapping::ResetCapping() {
  StopAllRoutines();
  AppState<Cap>().IsOpen = true;
}

Routine AdsCapping::CappingRoutine() {
  co_await WaitSeconds(float(Time));
  AppState<Cap>().IsOpen = true;
}

}  // namespace wd
